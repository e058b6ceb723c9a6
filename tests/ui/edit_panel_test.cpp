// The edit panel bound to the document, on the real window under Xvfb: every
// field stored through its own control (Enter in its box, or its up-down)
// lands in exactly that field of the slot being edited and shows on a
// refill; the fills store nothing on any page; the Elements page's corner
// grid, lock box, captions by type, relative movers, and the Centre Mover.

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../edit/edit_test_support.h"
#include "edit/mod_3dz_edit.h"
#include "model/app_globals.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "model/project_info.h"
#include "ui/frm_main.h"
#include "window_test_support.h"

namespace wv::test {
namespace {

namespace fs = std::filesystem;

// The text has two spaces after the full stop, and the tests compare it whole. The window shows it
// once for each bad character, so the tests count its copies as well.
constexpr const char* kNotNumerical = "Invalid Character in Value.  Must be numerical";

// Shorthand for MakeFace in which the arguments most faces leave at zero come last. Polygons
// without map values pass empty lists, as the line does on its way to its colour in att1.
Face3DZ Face(uint8_t type, std::vector<uint8_t> nodes, std::vector<uint8_t> xmap = {}, std::vector<uint8_t> ymap = {},
             uint8_t action = 0, uint8_t flag = 0, uint8_t att1 = 0, uint8_t att2 = 0) {
  return MakeFace({type, std::move(nodes), std::move(xmap), std::move(ymap), action, flag, att1, att2});
}

// Gives count node numbers in a row, starting at from: Run(2, 20) is 2 to 21. Each number is cut
// to a byte, so from + count - 1 has to stay at 255 or below, and below the model's node count as
// well.
std::vector<uint8_t> Run(int from, int count) {
  std::vector<uint8_t> v;
  for (int k = 0; k < count; ++k) v.push_back(static_cast<uint8_t>(from + k));
  return v;
}

// 24 nodes (node k at X 10 k, Y -k, Z 2 k), two moving parts, and the faces
// the tests pick by ID:
//   0 textured quad with action 140, flag 3;   1 line
//   100 textured, five corners;  101 coloured triangle;  102 Gouraud triangle
//   200 coloured, twelve corners;  300 coloured, twenty corners
//   400 hardpoint;  500 type 7 behind action 146
Model3DZ Record() {
  // Each inner brace list is one element and its entries are that element's faces, so a face's ID
  // is 100 times the element's position plus its position inside. Adding or moving a face here
  // changes the IDs the tests use.
  Model3DZ m = MakeModel(
      24, {{Face(kTypeTexturedPoly, {0, 1, 2, 3}, {10, 20, 30, 40}, {5, 6, 7, 8}, 140, 3, 3, 4),
            Face(kTypeLine, {1, 2}, {}, {}, 0, 0, 12)},
           {Face(kTypeTexturedPoly, {4, 5, 6, 7, 8}, {10, 20, 30, 40, 50}, {1, 2, 3, 4, 5}, 0, 0, 7, 8),
            Face(kTypeColouredPoly, {9, 10, 11}, {}, {}, 0, 0, 9), Face(kTypeGouraudPoly, {0, 2, 4}, {100, 110, 120})},
           {Face(kTypeColouredPoly, Run(0, 12))},
           {Face(kTypeColouredPoly, Run(2, 20))},
           {Face(kTypeHardpoint, {6}, {}, {}, 0, 0, 25)},
           {Face(7, {1, 2, 3}, {9, 9, 9}, {8, 8, 8}, 146, 2, 1, 1)}});
  // The header's number is one higher than the count of part records: 3 here for the two records,
  // which the part selector offers as 0 and 1.
  m.Header.NumParts = 3;
  m.Parts.Redim(2);
  // After code and number the coordinates come in the order Y, Z, X. Part 0 therefore has X 30,
  // which is what the selector test reads from the X box.
  m.Parts(0) = Part3DZ{2, 4, 10, 20, 30};
  // Again Y, Z, X: Y is -5 and Z is -6, so the stepped cases expect -4 after a step up of Y and -7
  // after a step down of Z.
  m.Parts(1) = Part3DZ{1, 1, -5, -6, -7};
  // Plane 1 belongs to element 1 and so to face 100. The first number is NY, which is why the
  // step-up case goes from -100 to -99; the fourth is D, stepped down from 4000 to 3999.
  m.Planes(1) = Plane3DZ{-100, 200, 300, 4000, 5};
  return AsReadBack(m);
}

class EditPanelTest : public WindowTest {
 protected:
  void SetUp() override {
    Start();
    // A folder of its own for every test, so that the files one test writes cannot be loaded by
    // another.
    folder_ = FreshTestFolder();
  }
  void TearDown() override {
    // The base class takes its part down first, and the folder with the model files goes after it.
    WindowTest::TearDown();
    fs::remove_all(folder_);
  }

  // Writes the records as the files of a set and loads the main file with its
  // connected files, as Model > Load Model does.
  void LoadSet(const std::vector<Model3DZ>& records) {
    // The position of a letter is the slot its file belongs to: F is slot 0, A slot 1, B slot 2.
    // There are seven letters, so a caller may pass at most seven records.
    const char* endings[] = {"F", "A", "B", "C", "E", "G", "P"};
    for (size_t s = 0; s < records.size(); ++s) {
      const fs::path file = folder_ / ("PTST" + std::string(endings[s]) + ".3DZ");
      ASSERT_TRUE(Save_3DZ(records[s], file.string()));
    }
    // Starts from a fresh model, so nothing of an earlier load in the same test remains. A
    // question asked during the load is answered Yes.
    ReplaceTheModel();
    sink_.Answer(MsgAnswer::Yes);
    TheModel().Load((folder_ / "PTSTF.3DZ").string());
    ASSERT_EQ(TheModel().M_Type, kModel3DZ);
    // Drops whatever the load showed, so a test that compares the shown messages sees just those
    // of its own steps.
    sink_.Clear();
  }
  // The same record in slots 0, 1 and 2; slot 2 is edited.
  void LoadThreeAndEditSlot2() {
    LoadSet({Record(), Record(), Record()});
    // Editing slot 2 while slots 0 and 1 hold equal records makes a store into the wrong slot
    // visible: slot 0 would change, or slot 2 would stay as it was.
    TheModel().m_curr3dz = 2;
  }

  // Returns the live record, not a copy. A test that wants to compare before and after has to copy
  // it into a Model3DZ first.
  Model3DZ& Rec(int slot) { return TheModel().Slot3DZ(slot); }

 public:
  // Follows m_curr3dz at the time of the call, so the reference it gave earlier does not move
  // along when another slot is chosen.
  Model3DZ& Edited() { return Rec(TheModel().m_curr3dz); }

  // Brings up a page and makes sure it is filled. When the tab is already the selected one there
  // is no change of tab to react to, so the click handler is called directly. Tests that alter the
  // model behind the window rely on this to get a refill.
  void ShowTab(int t) {
    if (W().Tab_Edit->SelectedItem() == t)
      W().Tab_Edit_Click();
    else
      W().Tab_Edit->SetSelectedItem(t);
  }
  // Types the text into the box and presses Enter, as the user does.
  static void Type(TextBox& box, const std::string& text) {
    // The box is emptied first so that the keys do not add to the old text. The characters then
    // arrive as real key events, and without Enter nothing is to be stored.
    box.SetText("");
    QTest::keyClicks(box.Editor(), QString::fromStdString(text));
  }
  // Public and static because the lambdas in the table of field cases, which are not members of
  // the fixture, call it.
  static void Enter(TextBox& box, const std::string& text) {
    Type(box, text);
    QTest::keyClick(box.Editor(), Qt::Key_Return);
  }
 protected:
  // Selects a face as the user does on the Elements page: its element in the
  // element box with Enter, then the piggyback with its up-down.
  void SelectFace(int id) {
    // Face 102 is reached by typing 1 and Enter, then two steps of the piggyback. Enter in the
    // element box puts the piggyback back to 0, so the steps count from the element's first face.
    ShowTab(kTabElements);
    Enter(*W().txt_3_elem, std::to_string(id / 100));
    for (int k = 0; k < id % 100; ++k) W().upd_3_pb->StepUp();
    // Stops here when the selectors landed on another face. An assertion that fails in a helper
    // ends the helper and not the test that called it.
    ASSERT_EQ(TheModel().m_currelem, id);
  }
  void SelectNode(int n) {
    ShowTab(kTabNodes);
    // Goes through the up-down, so the node is chosen by the window's own handler and m_currnode
    // is a result to check, not something set by the test.
    W().upd_4_node->SetValue(n);
    ASSERT_EQ(TheModel().m_currnode, n);
  }
  void SelectPart(int p) {
    ShowTab(kTabParts);
    W().upd_2_part->SetValue(p);
  }

  // Reduces the shown message boxes to their texts, in the order they appeared, so that one
  // comparison checks the wording, the number and the order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& box : sink_.Shown()) texts.push_back(box.text);
    return texts;
  }

  fs::path folder_;
};

// Splits an ID into element and face: 102 is face 2 of element 1. It takes the record as an
// argument so the same call works on the live slot and on a copy that holds the expected result.
Face3DZ& FaceOf(Model3DZ& m, int id) { return m.Elements(id / 100).Faces(id % 100); }

// ---------------------------------------------------------------------------
// Every field through its own control.

struct FieldCase {
  // One row of the field table. The test applies change to a copy of the record and act to the
  // window, then compares the two records whole, so a store into a neighbouring field fails as
  // surely as a missing one.
  const char* name;
  int tab;
  std::function<void(EditPanelTest&)> select;  // what the page shows
  std::function<void(frm_main_t&)> act;        // the user's Enter or step
  std::function<void(Model3DZ&)> change;       // the one field that changes
  std::function<std::string(frm_main_t&)> shown;
  std::string expected;  // what the refilled page shows
};

// The static functions give the table something to point at: the selecting helpers are protected,
// and select takes a plain EditPanelTest. The downcast is valid because the test passes itself,
// and it is of this class.
class FieldThroughItsControl : public EditPanelTest, public ::testing::WithParamInterface<FieldCase> {
 public:
  static void Part1(EditPanelTest& t) { static_cast<FieldThroughItsControl&>(t).SelectPart(1); }
  static void Face100(EditPanelTest& t) { static_cast<FieldThroughItsControl&>(t).SelectFace(100); }
  static void Node5(EditPanelTest& t) { static_cast<FieldThroughItsControl&>(t).SelectNode(5); }
  static void Info(EditPanelTest& t) { static_cast<FieldThroughItsControl&>(t).ShowTab(kTabModelInfo); }
};

TEST_P(FieldThroughItsControl, ChangesThatFieldOfTheEditedSlotOnly) {
  const FieldCase& c = GetParam();
  LoadThreeAndEditSlot2();
  c.select(*this);
  // The copies are taken after the selection, so what is compared later is the effect of act
  // alone.
  const Model3DZ slot0 = Rec(0), slot1 = Rec(1);
  Model3DZ expected = Rec(2);
  c.change(expected);
  // A guard on the table itself: if change set a field to the value it already has, the comparison
  // below would pass even with a dead control.
  ASSERT_NE(expected, Rec(2)) << "the case changes nothing";

  // The records are compared before the page is shown again, so the store has to come from the
  // control and not from the refill.
  c.act(W());
  EXPECT_EQ(Rec(2), expected);
  EXPECT_EQ(Rec(0), slot0);
  EXPECT_EQ(Rec(1), slot1);
  EXPECT_TRUE(sink_.Shown().empty());

  // Until now the control may just be showing what was typed. The refill makes it read the record,
  // so the text proves that the page shows the stored value.
  ShowTab(c.tab);
  EXPECT_EQ(c.shown(W()), c.expected);
  // Checked a second time because the refill sets the same controls whose changes store into the
  // record.
  EXPECT_EQ(Rec(2), expected);
}

// The single boxes are pointers in the window, while the boxes of the corner grid are reached by
// row as references; this keeps the table's entries for the single ones short.
std::string TextOfBox(TextBox* b) { return b->Text(); }

// The number after each name is the tab that is clicked again for the refill. Stepped cases start
// from the values in Record: node 5 has Y -5 and Z 10, giving -4 and 9. CornerNodeTyped reads the
// X box instead of the node box: node 20 has X 200, so the row must have followed its new node.
// The last lambda turns the name into the test's name, so names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Codes, FieldThroughItsControl,
    ::testing::Values(
        FieldCase{"Radius", 1, FieldThroughItsControl::Info, [](frm_main_t& w) { EditPanelTest::Enter(*w.txt_1_radius, "321"); },
                  [](Model3DZ& m) { m.Header.Radius = 321; }, [](frm_main_t& w) { return TextOfBox(w.txt_1_radius); }, "321"},
        FieldCase{"TextureName", 1, FieldThroughItsControl::Info,
                  [](frm_main_t& w) { EditPanelTest::Enter(*w.txt_1_texture, "ABC"); },
                  [](Model3DZ& m) {
                    // The name has a fixed width, so the three letters are followed by blanks up
                    // to its end, and the box shows those blanks too.
                    m.Header.TextureName.fill(' ');
                    std::copy_n("ABC", 3, m.Header.TextureName.begin());
                  },
                  [](frm_main_t& w) { return TextOfBox(w.txt_1_texture); }, "ABC           "},
        FieldCase{"PartCode", 2, FieldThroughItsControl::Part1, [](frm_main_t& w) { w.cbo_2_code->SetListIndex(2); },
                  [](Model3DZ& m) { m.Parts(1).Code = 2; }, [](frm_main_t& w) { return w.cbo_2_code->Text(); }, "2. Roll"},
        FieldCase{"PartNum", 2, FieldThroughItsControl::Part1, [](frm_main_t& w) { w.cbo_2_num->SetListIndex(6); },
                  [](Model3DZ& m) { m.Parts(1).Num = 6; }, [](frm_main_t& w) { return w.cbo_2_num->Text(); }, "6"},
        FieldCase{"PartXTyped", 2, FieldThroughItsControl::Part1, [](frm_main_t& w) { EditPanelTest::Enter(*w.txt_2_x, "-300"); },
                  [](Model3DZ& m) { m.Parts(1).X = -300; }, [](frm_main_t& w) { return TextOfBox(w.txt_2_x); }, "-300"},
        FieldCase{"PartYStepped", 2, FieldThroughItsControl::Part1, [](frm_main_t& w) { w.upd_2_y->StepUp(); },
                  [](Model3DZ& m) { m.Parts(1).Y = -4; }, [](frm_main_t& w) { return std::to_string(w.upd_2_y->Value()); }, "-4"},
        FieldCase{"PartZStepped", 2, FieldThroughItsControl::Part1, [](frm_main_t& w) { w.upd_2_z->StepDown(); },
                  [](Model3DZ& m) { m.Parts(1).Z = -7; }, [](frm_main_t& w) { return TextOfBox(w.txt_2_z); }, "-7"},
        FieldCase{"PlaneNXTyped", 3, FieldThroughItsControl::Face100,
                  [](frm_main_t& w) { EditPanelTest::Enter(*w.txt_3_nrm_x, "-16000"); },
                  [](Model3DZ& m) { m.Planes(1).NX = -16000; }, [](frm_main_t& w) { return TextOfBox(w.txt_3_nrm_x); }, "-16000"},
        FieldCase{"PlaneNYStepped", 3, FieldThroughItsControl::Face100, [](frm_main_t& w) { w.upd_3_nrm_y->StepUp(); },
                  [](Model3DZ& m) { m.Planes(1).NY = -99; }, [](frm_main_t& w) { return TextOfBox(w.txt_3_nrm_y); }, "-99"},
        FieldCase{"PlaneNZTyped", 3, FieldThroughItsControl::Face100, [](frm_main_t& w) { EditPanelTest::Enter(*w.txt_3_nrm_z, "7"); },
                  [](Model3DZ& m) { m.Planes(1).NZ = 7; }, [](frm_main_t& w) { return TextOfBox(w.txt_3_nrm_z); }, "7"},
        FieldCase{"PlaneDStepped", 3, FieldThroughItsControl::Face100, [](frm_main_t& w) { w.upd_3_nrm_d->StepDown(); },
                  [](Model3DZ& m) { m.Planes(1).D = 3999; }, [](frm_main_t& w) { return TextOfBox(w.txt_3_nrm_d); }, "3999"},
        FieldCase{"PlaneBTyped", 3, FieldThroughItsControl::Face100,
                  [](frm_main_t& w) { EditPanelTest::Enter(*w.txt_3_nrm_b, "-32768"); },
                  [](Model3DZ& m) { m.Planes(1).B = -32768; }, [](frm_main_t& w) { return TextOfBox(w.txt_3_nrm_b); }, "-32768"},
        // Row 1 of face 100 shows corner 1, on node 5.
        FieldCase{"RowNodeXTyped", 3, FieldThroughItsControl::Face100,
                  [](frm_main_t& w) { EditPanelTest::Enter(w.txt_3_x(1), "55"); }, [](Model3DZ& m) { m.Nodes(5).X = 55; },
                  [](frm_main_t& w) { return w.txt_3_x(1).Text(); }, "55"},
        FieldCase{"RowNodeYTyped", 3, FieldThroughItsControl::Face100,
                  [](frm_main_t& w) { EditPanelTest::Enter(w.txt_3_y(2), "-66"); }, [](Model3DZ& m) { m.Nodes(6).Y = -66; },
                  [](frm_main_t& w) { return w.txt_3_y(2).Text(); }, "-66"},
        FieldCase{"RowNodeZTyped", 3, FieldThroughItsControl::Face100,
                  [](frm_main_t& w) { EditPanelTest::Enter(w.txt_3_z(4), "32767"); }, [](Model3DZ& m) { m.Nodes(8).Z = 32767; },
                  [](frm_main_t& w) { return w.txt_3_z(4).Text(); }, "32767"},
        FieldCase{"NodeXTyped", 4, FieldThroughItsControl::Node5, [](frm_main_t& w) { EditPanelTest::Enter(*w.txt_4_x, "-1"); },
                  [](Model3DZ& m) { m.Nodes(5).X = -1; }, [](frm_main_t& w) { return TextOfBox(w.txt_4_x); }, "-1"},
        FieldCase{"NodeYStepped", 4, FieldThroughItsControl::Node5, [](frm_main_t& w) { w.upd_4_y->StepUp(); },
                  [](Model3DZ& m) { m.Nodes(5).Y = -4; }, [](frm_main_t& w) { return TextOfBox(w.txt_4_y); }, "-4"},
        FieldCase{"NodeZStepped", 4, FieldThroughItsControl::Node5, [](frm_main_t& w) { w.upd_4_z->StepDown(); },
                  [](Model3DZ& m) { m.Nodes(5).Z = 9; }, [](frm_main_t& w) { return TextOfBox(w.txt_4_z); }, "9"},
        FieldCase{"NodePartTyped", 4, FieldThroughItsControl::Node5, [](frm_main_t& w) { EditPanelTest::Enter(*w.txt_4_b, "2"); },
                  [](Model3DZ& m) { m.Nodes(5).B = 2; }, [](frm_main_t& w) { return TextOfBox(w.txt_4_b); }, "2"},
        FieldCase{"NodePartStepped", 4, FieldThroughItsControl::Node5, [](frm_main_t& w) { w.upd_4_b->StepUp(); },
                  [](Model3DZ& m) { m.Nodes(5).B = 1; }, [](frm_main_t& w) { return TextOfBox(w.txt_4_b); }, "1"},
        FieldCase{"Action", 3, FieldThroughItsControl::Face100, [](frm_main_t& w) { w.cbo_3_action->SetListIndex(6); },
                  [](Model3DZ& m) { FaceOf(m, 100).Action = 145; }, [](frm_main_t& w) { return w.cbo_3_action->Text(); },
                  "145 - LG (Tailwheels)"},
        FieldCase{"FlagTyped", 3, FieldThroughItsControl::Face100,
                  [](frm_main_t& w) {
                    // Face 100 starts without an action code, and a flag without one is shown as
                    // 0. The code is therefore chosen first, and the case expects both fields to
                    // change.
                    w.cbo_3_action->SetListIndex(1);
                    EditPanelTest::Enter(*w.txt_3_flag, "5");
                  },
                  [](Model3DZ& m) {
                    // The rows picked in this table store 139 plus the row: row 1 gives 140, row 6
                    // gives 145 and row 14 gives 153.
                    FaceOf(m, 100).Action = 140;
                    FaceOf(m, 100).Flag = 5;
                  },
                  [](frm_main_t& w) { return TextOfBox(w.txt_3_flag); }, "5"},
        FieldCase{"FlagStepped", 3, FieldThroughItsControl::Face100,
                  [](frm_main_t& w) {
                    w.cbo_3_action->SetListIndex(14);
                    w.upd_3_flag->StepUp();
                  },
                  [](Model3DZ& m) {
                    // The flag starts at 0, so one step up after the code is chosen gives 1.
                    FaceOf(m, 100).Action = 153;
                    FaceOf(m, 100).Flag = 1;
                  },
                  [](frm_main_t& w) { return TextOfBox(w.txt_3_flag); }, "1"},
        FieldCase{"CornerNodeTyped", 3, FieldThroughItsControl::Face100,
                  [](frm_main_t& w) { EditPanelTest::Enter(w.txt_3_node(1), "20"); },
                  [](Model3DZ& m) { FaceOf(m, 100).NodeIdx(1) = 20; }, [](frm_main_t& w) { return w.txt_3_x(1).Text(); },
                  "200"},
        FieldCase{"CornerNodeStepped", 3, FieldThroughItsControl::Face100, [](frm_main_t& w) { w.upd_3_node(2).StepUp(); },
                  [](Model3DZ& m) { FaceOf(m, 100).NodeIdx(2) = 7; }, [](frm_main_t& w) { return w.txt_3_node(2).Text(); },
                  "7"},
        FieldCase{"XMapTyped", 3, FieldThroughItsControl::Face100,
                  [](frm_main_t& w) { EditPanelTest::Enter(w.txt_3_xmap(0), "77"); },
                  [](Model3DZ& m) { FaceOf(m, 100).XMap(0) = 77; }, [](frm_main_t& w) { return w.txt_3_xmap(0).Text(); },
                  "77"},
        FieldCase{"YMapTyped", 3, FieldThroughItsControl::Face100,
                  [](frm_main_t& w) { EditPanelTest::Enter(w.txt_3_ymap(3), "255"); },
                  [](Model3DZ& m) { FaceOf(m, 100).YMap(3) = 255; }, [](frm_main_t& w) { return w.txt_3_ymap(3).Text(); },
                  "255"},
        FieldCase{"Att1Typed", 3, FieldThroughItsControl::Face100,
                  [](frm_main_t& w) { EditPanelTest::Enter(*w.txt_3_att1, "200"); },
                  [](Model3DZ& m) { FaceOf(m, 100).Att1 = 200; }, [](frm_main_t& w) { return TextOfBox(w.txt_3_att1); }, "200"},
        FieldCase{"Att2Stepped", 3, FieldThroughItsControl::Face100, [](frm_main_t& w) { w.upd_3_att2->StepUp(); },
                  [](Model3DZ& m) { FaceOf(m, 100).Att2 = 9; }, [](frm_main_t& w) { return TextOfBox(w.txt_3_att2); }, "9"}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Page fills store nothing.

TEST_F(EditPanelTest, NoPageFillChangesARecordOrTheProject) {
  Model3DZ tempting = Record();
  // A part whose code and number no predefined row stands for: the list
  // shows "-- NONE --", which chosen would store code 0 and number 0.
  tempting.Parts(1) = Part3DZ{1, 0, 1, 2, 3};
  // The set is loaded first and the odd values are written into memory afterwards, since saving
  // and loading need not keep them.
  LoadSet({tempting, Record(), Record()});
  // The centre moved and left as it is, the part and the node shown.
  W().upd_5_x->SetValue(3);
  // Selects a part and a node up front, so the later visits to the Parts and Nodes pages have the
  // odd part and node to fill from.
  W().upd_2_part->SetValue(1);
  W().upd_4_node->SetValue(5);
  // A live reference: the assignments below go straight into slot 0 and pass none of the window's
  // controls.
  Model3DZ& main = Rec(0);
  // As a file cannot hold them: a flag without an action code (shown as 0),
  // an action code that selects "0 - NONE", one that selects no row, a node
  // the Nodes page's up-downs cannot hold, a type the list has no row for.
  FaceOf(main, 1).Flag = 5;
  // With 139 plus the row as the code, 139 falls on row 0 and 138 on row -1, which is no row. In
  // both cases a fill that stored what the list shows would change the record.
  FaceOf(main, 101).Action = 139;
  FaceOf(main, 102).Action = 138;
  // Like the parts, a node is given as Y, Z, X and then B. Both -32768 values lie one below what
  // the up-downs can hold, and the part number 300 is stored as it stands.
  main.Nodes(5) = Node3DZ{-32768, 32767, -32768, 300};
  FaceOf(main, 0).Type = 0;
  // The line break shows whether the notepad gives back the text as it was, with both of its
  // characters.
  Project.Notes = "first\r\nsecond";
  Project.Span = 12;
  Project.TopLeftZ = -7;

  // Each face on each page.
  const std::vector<Model3DZ> before{Rec(0), Rec(1), Rec(2)};
  // Both copies are taken after the odd values are set, so the odd values are part of what the
  // fills have to leave alone.
  const ProjectInfo project = Project;
  // These are the nine faces of Record, so each type of face it holds is filled once on every
  // page.
  for (int id : {0, 1, 100, 101, 102, 200, 300, 400, 500}) {
    // Set directly and not through the selectors, so that showing the tab is the only thing the
    // loop exercises.
    TheModel().m_currelem = static_cast<int16_t>(id);
    for (int t = kTabModelInfo; t <= kTab3View; ++t) {
      SCOPED_TRACE(std::to_string(id) + " on tab " + std::to_string(t));
      ShowTab(t);
      // All three slots are compared, not just the edited one, and after every single page, so the
      // trace names the face and tab that stored something.
      for (int s = 0; s < 3; ++s) EXPECT_EQ(Rec(s), before[static_cast<size_t>(s)]) << "slot " << s;
      EXPECT_EQ(Project, project);
    }
  }
  // The fills showed what the controls can show of it.
  TheModel().m_currelem = 500;
  ShowTab(kTabElements);
  // The list falls back to its NULL row for type 7. If choosing that row during the fill counted
  // as the user's choice, the record's 7 would be replaced, which the next check rules out.
  EXPECT_EQ(W().cbo_3_type->Text(), "255 - NULL");
  EXPECT_EQ(FaceOf(Rec(0), 500).Type, 7);
  TheModel().m_currelem = 1;
  ShowTab(kTabElements);
  // Face 1 holds flag 5 without an action code. The page shows 0, and the comparisons in the loop
  // have shown that the 5 is still stored.
  EXPECT_EQ(W().txt_3_flag->Text(), "0");
  ShowTab(kTabParts);
  // A part coded 1-0 has no predefined row.
  EXPECT_EQ(W().cbo_2_predef->Text(), "-- NONE --");
  ShowTab(kTabNodes);
  EXPECT_EQ(W().txt_4_x->Text(), "-32768");
  // The box shows the stored number while the up-down stops at its own lower end. Were the
  // up-down's value stored during the fill, the node would move from -32768 to -32767.
  EXPECT_EQ(W().upd_4_x->Value(), -32767);
  EXPECT_EQ(W().txt_4_b->Text(), "300");
  EXPECT_EQ(W().txt_notepad->Text(), "first\r\nsecond");
  EXPECT_EQ(W().txt_7_span->Text(), "12");
  EXPECT_EQ(W().txt_7_maxz->Text(), "-7");
  // The flag has to be down again after the last fill. The test with the unknown face type expects
  // the same of a fill that stops half-way.
  EXPECT_FALSE(W().wait);
}

TEST_F(EditPanelTest, LoadingAFileThatIsNotThereAfterAFaceWasShownSaysOnlyThat) {
  LoadThreeAndEditSlot2();
  SelectFace(102);
  // The window still shows a face of the old set while the new model holds none. The failed load
  // has to report the file and add no second message about that face.
  ReplaceTheModel();
  const std::string gone = (folder_ / "GONE.3DZ").string();
  TheModel().Load(gone);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Could not open " + gone});
}

// ---------------------------------------------------------------------------
// The corner grid.

TEST_F(EditPanelTest, FiveCornersFillFiveRowsAndTheBarStaysOff) {
  LoadThreeAndEditSlot2();
  SelectFace(100);
  ScrollBar& bar = *W().vsc_3_nodeoffset;
  // With fewer corners than rows there is nothing to scroll, so the bar is off, at 0, and its
  // upper end stays at 1.
  EXPECT_FALSE(bar.Enabled());
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(bar.Max(), 1);
  const int nodes[] = {4, 5, 6, 7, 8};
  for (int r = 0; r < 12; ++r) {
    SCOPED_TRACE(r);
    // Both halves matter: the five rows in use must be enabled, and the seven others must be off
    // and empty, so that no row still offers a corner of an earlier face.
    const bool used = r < 5;
    for (QWidget* box : std::initializer_list<QWidget*>{&W().chk_3_select(r), &W().txt_3_node(r), &W().upd_3_node(r),
                                                        &W().txt_3_x(r), &W().txt_3_y(r), &W().txt_3_z(r),
                                                        &W().txt_3_xmap(r), &W().txt_3_ymap(r)})
      EXPECT_EQ(box->isEnabled(), used) << box->objectName().toStdString();
    if (used) {
      const int k = nodes[r];
      EXPECT_EQ(W().txt_3_node(r).Text(), std::to_string(k));
      EXPECT_EQ(W().upd_3_node(r).Value(), k);
      // The highest node number of the model, not of the face: 24 nodes are numbered 0 to 23.
      EXPECT_EQ(W().upd_3_node(r).Max(), 23);
      // Row 2 as an example: its corner is node 6, so X is 60, Y is -6 and Z is 12, and the map
      // values belong to the corner and are 30 and 3.
      EXPECT_EQ(W().txt_3_x(r).Text(), std::to_string(10 * k));
      EXPECT_EQ(W().txt_3_y(r).Text(), std::to_string(-k));
      EXPECT_EQ(W().txt_3_z(r).Text(), std::to_string(2 * k));
      EXPECT_EQ(W().txt_3_xmap(r).Text(), std::to_string(10 * (r + 1)));
      EXPECT_EQ(W().txt_3_ymap(r).Text(), std::to_string(r + 1));
    } else {
      for (TextBox* box : {&W().txt_3_node(r), &W().txt_3_x(r), &W().txt_3_y(r), &W().txt_3_z(r), &W().txt_3_xmap(r),
                           &W().txt_3_ymap(r)})
        EXPECT_EQ(box->Text(), "") << box->objectName().toStdString();
    }
  }
}

TEST_F(EditPanelTest, TwelveCornersFillEveryRowWithNothingToScroll) {
  LoadThreeAndEditSlot2();
  SelectFace(200);
  EXPECT_TRUE(W().vsc_3_nodeoffset->Enabled());
  // The upper end is the corner count less the twelve rows, here 0. The bar is enabled at twelve
  // corners already, though it has nowhere to go.
  EXPECT_EQ(W().vsc_3_nodeoffset->Max(), 0);
  for (int r = 0; r < 12; ++r) EXPECT_EQ(W().txt_3_node(r).Text(), std::to_string(r)) << r;
  // A coloured polygon has no map values, so that column is off even in a row that is in use.
  EXPECT_FALSE(W().txt_3_xmap(0).Enabled());
}

TEST_F(EditPanelTest, TwentyCornersScrollAndOnlyTheBarsOwnRefillKeepsTheOffset) {
  LoadThreeAndEditSlot2();
  SelectFace(300);
  ScrollBar& bar = *W().vsc_3_nodeoffset;
  EXPECT_TRUE(bar.Enabled());
  // Twenty corners less twelve rows leave the offsets 0 to 8. At 8 the last row shows corner 19,
  // which is node 21.
  EXPECT_EQ(bar.Max(), 8);
  // Corner p of face 300 uses node p + 2.
  auto expectRowsFrom = [&](int offset) {
    // At offset 5 row 0 shows corner 5 and so node 7. The bar's value is checked along with the
    // rows, because a refill could reset one and not the other.
    for (int r = 0; r < 12; ++r) EXPECT_EQ(W().txt_3_node(r).Text(), std::to_string(offset + r + 2)) << r;
    EXPECT_EQ(bar.Value(), offset);
  };
  expectRowsFrom(0);
  bar.SetValue(5);
  expectRowsFrom(5);
  EXPECT_EQ(W().lbl_offset->Caption(), "5");
  bar.SetValue(8);
  expectRowsFrom(8);

  // Any other refill starts from corner 0: the tab clicked again...
  ShowTab(kTabElements);
  expectRowsFrom(0);
  EXPECT_EQ(W().lbl_offset->Caption(), "0");
  // ...the same face chosen again through the selectors...
  bar.SetValue(4);
  // Goes to element 4 and back to 3, so the same face is filled again with the bar left at 4
  // before.
  W().upd_3_elem->StepUp();
  W().upd_3_elem->StepDown();
  expectRowsFrom(0);
  // ...and the refill after a row's node up-down, which stores into the
  // corner of the row at the offset.
  bar.SetValue(5);
  const Model3DZ before = Edited();
  // Row 2 at offset 5 is corner 7, which uses node 9, so the step makes it 10. A store that
  // ignored the offset would change corner 2.
  W().upd_3_node(2).StepUp();
  Model3DZ expected = before;
  FaceOf(expected, 300).NodeIdx(7) = 10;
  EXPECT_EQ(Edited(), expected);
  // The refill went back to the top, so the changed corner is now found in row 7.
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(W().txt_3_node(0).Text(), "2");
  EXPECT_EQ(W().txt_3_node(7).Text(), "10");
  // Enter in a row's node box at an offset stores into that corner too.
  bar.SetValue(5);
  // The expected record is carried on from the step above, so this checks that the typed number
  // replaces corner 7 and nothing else.
  Enter(W().txt_3_node(2), "3");
  FaceOf(expected, 300).NodeIdx(7) = 3;
  EXPECT_EQ(Edited(), expected);
}

TEST_F(EditPanelTest, ALockedGridShowsNodeNumbersThatCannotBeEdited) {
  LoadThreeAndEditSlot2();
  SelectFace(100);
  // The lock acts at once, without a refill, and also covers the rows that were off already.
  W().chk_3_lock->SetValue(1);
  for (int r = 0; r < 12; ++r) {
    EXPECT_FALSE(W().txt_3_node(r).Enabled()) << r;
    EXPECT_FALSE(W().upd_3_node(r).Enabled()) << r;
  }
  // A refill while locked: the coordinates can still be edited.
  SelectFace(101);
  // Face 101 has the nodes 9, 10 and 11. Filling its rows must not switch the node boxes on again
  // while the lock is set.
  for (int r = 0; r < 3; ++r) {
    EXPECT_FALSE(W().txt_3_node(r).Enabled()) << r;
    EXPECT_FALSE(W().upd_3_node(r).Enabled()) << r;
    EXPECT_TRUE(W().txt_3_x(r).Enabled()) << r;
    EXPECT_EQ(W().txt_3_node(r).Text(), std::to_string(9 + r)) << r;
  }
  // Unlocked: exactly the rows in use are editable again.
  W().chk_3_lock->SetValue(0);
  // Unlocking has to look at the number of corners: enabling all twelve rows would offer nine that
  // have no corner behind them.
  for (int r = 0; r < 12; ++r) {
    EXPECT_EQ(W().txt_3_node(r).Enabled(), r < 3) << r;
    EXPECT_EQ(W().upd_3_node(r).Enabled(), r < 3) << r;
  }
}

// ---------------------------------------------------------------------------
// What the Elements page shows by face type.

struct TypeCase {
  const char* name;
  int id;
  // Any value from 0 up is written into the face before it is shown, 0 included, as the TypeZero
  // case needs.
  int type;  // set in memory when not 0; -1 keeps the face's own
  const char* typeRow;
  const char* att1Caption;
  const char* xmapCaption;
  // Rows that are to be enabled. It is given apart from the corner count because a NULL face shows
  // none although its five corners are still stored.
  int rows;
  bool xmap, ymap;
  // An empty text means that the box is blank for this type, not that the attribute is 0.
  const char* att1, *att2;
  bool cornerButtons;
};

class CaptionsByType : public EditPanelTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(CaptionsByType, FollowTheFacesType) {
  const TypeCase& c = GetParam();
  LoadThreeAndEditSlot2();
  // Changed in memory and not through the type list, because choosing a type there also alters the
  // face, for example its number of corners.
  if (c.type >= 0) FaceOf(Edited(), c.id).Type = static_cast<uint8_t>(c.type);
  // Captions the type does not set keep what a previous face gave them.
  SelectFace(101);
  SelectFace(c.id);
  EXPECT_EQ(W().cbo_3_type->Text(), c.typeRow);
  EXPECT_EQ(W().lbl_att1->Caption(), c.att1Caption);
  EXPECT_EQ(W().lbl_xmap->Caption(), c.xmapCaption);
  for (int r = 0; r < 12; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(W().chk_3_select(r).Enabled(), r < c.rows);
    EXPECT_EQ(W().txt_3_x(r).Enabled(), r < c.rows);
    // The map columns depend on the row and on the type together. A Gouraud polygon has the first
    // column on, under the caption "Colour", and the second one off.
    EXPECT_EQ(W().txt_3_xmap(r).Enabled(), r < c.rows && c.xmap);
    EXPECT_EQ(W().txt_3_ymap(r).Enabled(), r < c.rows && c.ymap);
  }
  EXPECT_EQ(W().txt_3_att1->Text(), c.att1);
  EXPECT_EQ(W().txt_3_att2->Text(), c.att2);
  for (Button* b : {W().cmd_3_add, W().cmd_3_delete, W().cmd_3_moveup, W().cmd_3_movedown})
    EXPECT_EQ(b->isEnabled(), c.cornerButtons) << b->objectName().toStdString();
  EXPECT_TRUE(sink_.Shown().empty());
}

// Transparent, Null and TypeZero are all face 100 with its type replaced, so their differences
// come from the type alone. Type 0 has no row, hence the empty text, but is laid out like a
// textured polygon. Type 7 shows the NULL row and still gets its three corners.
INSTANTIATE_TEST_SUITE_P(
    Types, CaptionsByType,
    ::testing::Values(
        TypeCase{"Line", 1, -1, "1 - Coloured Line", "Colour:", "X Map", 2, false, false, "12", "", false},
        TypeCase{"Hardpoint", 400, -1, "2 - Hardpoint", "Code:", "X Map", 1, false, false, "25", "", false},
        TypeCase{"Coloured", 101, -1, "3 - Coloured Poly", "Colour:", "X Map", 3, false, false, "9", "", true},
        TypeCase{"Gouraud", 102, -1, "4 - Gouraud Poly", "Attrib 1:", "Colour", 3, true, false, "", "", true},
        TypeCase{"Textured", 100, -1, "5 - Textured Poly", "Attrib 1:", "X Map", 5, true, true, "7", "8", true},
        TypeCase{"Transparent", 100, 6, "6 - Transparent Poly", "Attrib 1:", "X Map", 5, true, true, "7", "8", true},
        // NULL shows no row and keeps the captions of the face before.
        TypeCase{"Null", 100, 255, "255 - NULL", "Colour:", "X Map", 0, false, false, "", "", true},
        TypeCase{"TypeZero", 100, 0, "", "Attrib 1:", "X Map", 5, true, true, "7", "8", true},
        TypeCase{"TypeSeven", 500, -1, "255 - NULL", "Attrib 1:", "X Map", 3, true, true, "1", "1", true}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

TEST_F(EditPanelTest, ATypeWithoutARowStopsThePageBeforeThePlane) {
  LoadThreeAndEditSlot2();
  SelectFace(0);
  // What the plane box shows for face 0, kept to recognise later that it was not filled again.
  const std::string planeX = W().txt_3_nrm_x->Text();
  FaceOf(Edited(), 100).Type = 200;
  W().upd_3_elem->SetValue(1);
  // An ASSERT, because the next line takes the first message and needs one to be there.
  ASSERT_EQ(Shown(), std::vector<std::string>{"Error in WRITE_ELEMENT_3DZ\r\nElement: 100"});
  EXPECT_EQ(sink_.Shown()[0].title, "Non-critical error!");
  // Node 8 is the fifth corner of face 100, so the grid was filled before the error, while the
  // plane box below still has the text of face 0. The pair pins down where the fill stops.
  EXPECT_EQ(W().txt_3_node(4).Text(), "8");
  EXPECT_EQ(W().txt_3_nrm_x->Text(), planeX);
  EXPECT_FALSE(W().wait);
}

TEST_F(EditPanelTest, ATypeChangeGoesThroughTheTypeListAndRefillsThePage) {
  LoadThreeAndEditSlot2();
  SelectFace(100);
  // The first row is the line, which has two corners, so the five of face 100 are cut down and the
  // third row and the Add button go off.
  W().cbo_3_type->SetListIndex(0);
  const Face3DZ& f = FaceOf(Edited(), 100);
  EXPECT_EQ(f.Type, kTypeLine);
  EXPECT_EQ(f.NodeCount, 2);
  EXPECT_EQ(W().lbl_att1->Caption(), "Colour:");
  EXPECT_FALSE(W().txt_3_x(2).Enabled());
  EXPECT_FALSE(W().cmd_3_add->isEnabled());
  // With no face selected the list changes nothing.
  const Model3DZ before = Edited();
  // With -1 there is no element to index, so the handler has to leave before it looks up a face.
  TheModel().m_currelem = -1;
  W().cbo_3_type->SetListIndex(4);
  EXPECT_EQ(Edited(), before);
}

// ---------------------------------------------------------------------------
// Selectors.

TEST_F(EditPanelTest, SelectorsChooseWhatThePagesShow) {
  LoadThreeAndEditSlot2();
  SelectFace(100);
  // Two steps from face 100 within the same element: the ID is made from both selectors, 1 times
  // 100 plus 2.
  W().upd_3_pb->SetValue(2);
  EXPECT_EQ(TheModel().m_currelem, 102);
  EXPECT_EQ(W().cbo_3_type->Text(), "4 - Gouraud Poly");
  W().upd_3_elem->SetValue(4);
  EXPECT_EQ(TheModel().m_currelem, 400);
  // Changing the element takes the piggyback from 2 back to 0. Element 4 has a single face, so the
  // range ends at 0 and there is no piggyback to delete.
  EXPECT_EQ(W().upd_3_pb->Value(), 0);
  EXPECT_EQ(W().upd_3_pb->Max(), 0);
  EXPECT_FALSE(W().cmd_3_delpb->isEnabled());
  EXPECT_EQ(W().cbo_3_type->Text(), "2 - Hardpoint");

  SelectNode(7);
  EXPECT_EQ(W().txt_4_x->Text(), "70");
  EXPECT_EQ(W().txt_4_y->Text(), "-7");
  SelectPart(0);
  EXPECT_EQ(W().txt_2_x->Text(), "30");
  EXPECT_EQ(W().cbo_2_predef->Text(), "2-4 Left Eng. in Twins");

  // Tab 1 sets the selectors' ranges from the counts.
  ShowTab(kTabModelInfo);
  EXPECT_EQ(W().txt_1_numelems->Text(), "6");
  // The selectors count from 0, so their upper ends are one below the counts: 6 elements give 5,
  // 24 nodes give 23 and 2 parts give 1.
  EXPECT_EQ(W().upd_3_elem->Max(), 5);
  EXPECT_EQ(W().upd_4_node->Max(), 23);
  EXPECT_EQ(W().upd_2_part->Max(), 1);
  EXPECT_TRUE(W().upd_2_part->isEnabled());
}

// ---------------------------------------------------------------------------
// Typed values at their limits.

TEST_F(EditPanelTest, BadCharactersAreNamedOnceEachAndNothingIsStored) {
  LoadThreeAndEditSlot2();
  SelectPart(1);
  // Compared once at the end of the test, so one wrong store among all the refused entries is
  // enough to fail it.
  const Model3DZ before = Edited();
  Enter(*W().txt_2_x, "12a");
  EXPECT_EQ(Shown(), std::vector<std::string>{kNotNumerical});
  EXPECT_EQ(sink_.Shown()[0].title, "Wirevane");
  sink_.Clear();
  // Two bad characters around a good one give two messages, so the check runs on to the end of the
  // text and does not stop at the first.
  Enter(*W().txt_2_x, "a1b");
  EXPECT_EQ(Shown(), (std::vector<std::string>{kNotNumerical, kNotNumerical}));
  // A character of several bytes (pasted in) is still one character.
  sink_.Clear();
  // Set directly because the character is not typed as a key. It takes two bytes in UTF-8, so a
  // check that went byte by byte would show the message twice.
  W().txt_2_x->SetText("1\u00e92");
  QTest::keyClick(W().txt_2_x->Editor(), Qt::Key_Return);
  EXPECT_EQ(Shown(), std::vector<std::string>{kNotNumerical});
  for (const char* refused : {"1.5", "+3", " 4"}) {
    sink_.Clear();
    Enter(*W().txt_2_x, refused);
    EXPECT_EQ(Shown(), std::vector<std::string>{kNotNumerical}) << refused;
    // The refused text stays in the box, so the user can correct it.
    EXPECT_EQ(W().txt_2_x->Text(), refused);
  }
  // Digits and minus signs that make no number.
  for (const char* refused : {"-", "1-2", "--3", "4-"}) {
    sink_.Clear();
    Enter(*W().txt_2_x, refused);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Invalid Value.  Must be a whole number, with a minus sign only in front"})
        << refused;
  }
  // An empty box and any key but Enter store nothing.
  sink_.Clear();
  Enter(*W().txt_2_x, "");
  // Leaves 99 in the box without Enter. Tab then moves the focus away, which must not store the
  // number either.
  Type(*W().txt_2_x, "99");
  QTest::keyClick(W().txt_2_x->Editor(), Qt::Key_Tab);
  EXPECT_TRUE(sink_.Shown().empty());
  EXPECT_EQ(Edited(), before);
}

TEST_F(EditPanelTest, TheCharacterCheckAndTheClampOfTheWindow) {
  frm_main_t& w = W();
  // With neither letters nor digits asked for the answer is false and no message appears; with
  // both asked for, even a full stop and a space are let through.
  EXPECT_FALSE(w.AlphaNumeric("12", false, false));
  EXPECT_TRUE(w.AlphaNumeric("a.b 1", true, true));
  EXPECT_TRUE(sink_.Shown().empty());
  EXPECT_TRUE(w.AlphaNumeric("", false, true));
  EXPECT_TRUE(w.AlphaNumeric("-0123456789", false, true));
  EXPECT_TRUE(w.AlphaNumeric("AbcZz", true, false));
  // The digit and the minus sign are the two characters refused here, hence the two messages
  // below. The text checks before this one add none.
  EXPECT_FALSE(w.AlphaNumeric("Ab1-", true, false));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Invalid Character in Value.  Must be alphabetical",
                                               "Invalid Character in Value.  Must be alphabetical"}));

  std::string v = "12";
  // The text is changed in place and returned too, so both the result and the variable are
  // checked.
  EXPECT_EQ(w.CheckMinMax(v, 0, 10), "10");
  EXPECT_EQ(v, "10");
  v = "-0005";
  EXPECT_EQ(w.CheckMinMax(v, -10, 10), "-0005");  // within the range: the same text
  v = "-50";
  EXPECT_EQ(w.CheckMinMax(v, -10, 10), "-10");
  v = "5";
  // The limits are the wrong way round on purpose to show the order: 5 is above 2 and becomes 2,
  // then 2 is below 8 and becomes 8.
  EXPECT_EQ(w.CheckMinMax(v, 8, 2), "8");  // max first, then min
}

TEST_F(EditPanelTest, NumbersBeyondTheLimitsAreClampedAndShown) {
  LoadThreeAndEditSlot2();
  SelectPart(1);
  Enter(*W().txt_2_x, "40000");
  EXPECT_EQ(W().txt_2_x->Text(), "32767");
  EXPECT_EQ(Edited().Parts(1).X, 32767);
  // The number has more digits than a 64-bit integer holds and still lands on the lower limit.
  // That limit is -32767, the end of the up-down, not the -32768 a 16-bit field could store.
  Enter(*W().txt_2_x, "-99999999999999999999");
  EXPECT_EQ(Edited().Parts(1).X, -32767);

  SelectFace(0);
  Enter(*W().txt_3_flag, "20");
  // The limit of the flag box is 17; the face has action 140, so the flag is in use.
  EXPECT_EQ(FaceOf(Edited(), 0).Flag, 17);
  Enter(*W().txt_3_att1, "300");
  EXPECT_EQ(W().txt_3_att1->Text(), "255");
  EXPECT_EQ(FaceOf(Edited(), 0).Att1, 255);
  Enter(*W().txt_3_nrm_b, "40000");
  EXPECT_EQ(Edited().Planes(0).B, 32767);
  Enter(*W().txt_3_nrm_x, "-20000");
  // The normal's components have a narrower range than the plane's B, which the line above takes
  // up to 32767.
  EXPECT_EQ(Edited().Planes(0).NX, -16384);
  Enter(W().txt_3_xmap(1), "256");
  EXPECT_EQ(FaceOf(Edited(), 0).XMap(1), 255);
  Enter(W().txt_3_y(0), "-32768");
  EXPECT_EQ(Edited().Nodes(0).Y, -32767);

  // The radius has no up-down: it is held to the header's 16 bits.
  ShowTab(kTabModelInfo);
  Enter(*W().txt_1_radius, "40000");
  EXPECT_EQ(W().txt_1_radius->Text(), "32767");
  EXPECT_EQ(Edited().Header.Radius, 32767);
  Enter(*W().txt_1_radius, "-40000");
  // Here the lower end is -32768, one further than for the fields that have an up-down.
  EXPECT_EQ(Edited().Header.Radius, -32768);
  Enter(*W().txt_1_texture, "ABCDEFGHIJKLMNOPQRST");
  // Twenty letters are typed and the first fourteen are kept, which is the full width of the
  // field, so no blanks follow.
  EXPECT_EQ(std::string(Edited().Header.TextureName.begin(), Edited().Header.TextureName.end()), "ABCDEFGHIJKLMN");
  EXPECT_TRUE(sink_.Shown().empty());
}

TEST_F(EditPanelTest, TheElementBoxSelectsThatElementsOwnFace) {
  LoadThreeAndEditSlot2();
  // Piggyback 1 is selected before the element changes. If it were kept, the entry below would
  // lead to 501, a face element 5 does not have.
  SelectFace(101);
  Enter(*W().txt_3_elem, "99");
  // There are six elements, so 99 is held to 5, and the box shows the number that was used.
  EXPECT_EQ(W().txt_3_elem->Text(), "5");
  EXPECT_EQ(TheModel().m_currelem, 500);
  EXPECT_EQ(W().upd_3_pb->Value(), 0);
  EXPECT_EQ(W().txt_3_node(0).Text(), "1");
}

TEST_F(EditPanelTest, ACornerTakesNodesUpTo255Only) {
  // 300 nodes: the rows' up-downs reach 299, a corner's byte 255.
  Model3DZ big = MakeModel(300, {{Face(kTypeColouredPoly, {250, 251, 252})}});
  LoadSet({big});
  SelectFace(0);
  EXPECT_EQ(W().upd_3_node(0).Max(), 299);
  // A corner stores its node number in one byte. Without the limit 280 would be cut to 24, a node
  // that exists, and the corner would move there unnoticed.
  Enter(W().txt_3_node(0), "280");
  EXPECT_EQ(W().txt_3_node(0).Text(), "255");
  EXPECT_EQ(FaceOf(Edited(), 0).NodeIdx(0), 255);
  // The refill shows the 255 stored; a step up from it stays there.
  SelectFace(0);
  // The up-down itself could go on to 256, which as a byte would be 0. The store is held at 255
  // and the up-down is put back to match.
  W().upd_3_node(0).StepUp();
  EXPECT_EQ(FaceOf(Edited(), 0).NodeIdx(0), 255);
  EXPECT_EQ(W().txt_3_node(0).Text(), "255");
  EXPECT_EQ(W().upd_3_node(0).Value(), 255);
}

TEST_F(EditPanelTest, ARowsCoordinatesGoToTheNodeItsNodeBoxShows) {
  // Rows 0 and 3 share node 9.
  Model3DZ rec = MakeModel(12, {{Face(kTypeColouredPoly, {9, 1, 2, 9})}});
  LoadSet({rec});
  SelectFace(0);
  Enter(W().txt_3_x(3), "-5");
  EXPECT_EQ(Edited().Nodes(9).X, -5);
  // Row 0 shows the same node and keeps its old value until a refill.
  EXPECT_EQ(W().txt_3_x(0).Text(), "90");
  SelectFace(0);
  EXPECT_EQ(W().txt_3_x(0).Text(), "-5");
}

// ---------------------------------------------------------------------------
// Relative movers.

TEST_F(EditPanelTest, RelativeMoversNudgeTheCheckedRows) {
  LoadThreeAndEditSlot2();
  SelectFace(100);  // corners on nodes 4, 5, 6, 7, 8
  // Rows 0 and 3 stand for nodes 4 and 7. The row between them that is checked for its text, row
  // 1, has to keep its 50.
  W().chk_3_select(0).SetValue(1);
  W().chk_3_select(3).SetValue(1);
  const Model3DZ before = Edited();
  W().upd_3_x->StepUp();
  Model3DZ expected = before;
  // The node itself moves, from X 40 to 41 and from 70 to 71. The comparison of whole records also
  // proves that the unchecked nodes stay put.
  expected.Nodes(4).X += 1;
  expected.Nodes(7).X += 1;
  EXPECT_EQ(Edited(), expected);
  EXPECT_EQ(W().txt_3_x(0).Text(), "41");
  EXPECT_EQ(W().txt_3_x(3).Text(), "71");
  EXPECT_EQ(W().txt_3_x(1).Text(), "50");
  W().upd_3_x->StepDown();
  EXPECT_EQ(Edited(), before);

  // The map movers store into the checked corners; a map value stops at 0.
  W().upd_3_ymap->StepDown();
  // The second step is the one that matters: corner 0 goes from 1 to 0 and stays there, while
  // corner 3 goes from 4 to 2.
  W().upd_3_ymap->StepDown();
  expected = before;
  FaceOf(expected, 100).YMap(0) = 0;
  FaceOf(expected, 100).YMap(3) = 2;
  EXPECT_EQ(Edited(), expected);

  // The same checks on a coloured polygon, whose map columns are off: the
  // map movers move nothing; a row whose corner is gone is not moved.
  SelectFace(101);
  // The checks on rows 0 and 3 are still set. Face 101 has three corners, so row 3 has none now
  // and node 9 in row 0 is the only one to move.
  const Model3DZ coloured = Edited();
  W().upd_3_xmap->StepUp();
  W().upd_3_z->StepUp();
  expected = coloured;
  expected.Nodes(9).Z += 1;
  EXPECT_EQ(Edited(), expected);
}

TEST_F(EditPanelTest, RelativeMovesStopAtTheFieldsLimitsAndNeverWrap) {
  Model3DZ rec = MakeModel(4, {{Face(kTypeTexturedPoly, {1, 2, 3}, {0, 254, 3}, {1, 1, 1})}});
  // One step below the limit, so the first step up reaches 32767 and the second has to leave it
  // there.
  rec.Nodes(1).X = 32766;
  LoadSet({rec});
  SelectFace(0);
  for (int r = 0; r < 3; ++r) W().chk_3_select(r).SetValue(1);
  W().upd_3_x->StepUp();
  W().upd_3_x->StepUp();
  EXPECT_EQ(Edited().Nodes(1).X, 32767);
  W().upd_3_xmap->StepDown();
  EXPECT_EQ(FaceOf(Edited(), 0).XMap(0), 0);
  // Corner 1 started at 254 and went to 253 with the step down above, so these two steps bring it
  // to 255, the highest value of its byte.
  W().upd_3_xmap->StepUp();
  W().upd_3_xmap->StepUp();
  EXPECT_EQ(FaceOf(Edited(), 0).XMap(1), 255);
  // A mover far out of the 16 bits: the step is still its change, and the
  // rows stop at their limits.
  W().upd_3_y->SetValue(65535);
  EXPECT_EQ(Edited().Nodes(1).Y, 32767);
  EXPECT_EQ(Edited().Nodes(3).Y, 32767);
  // From 65535 to 65534 is a change of -1, so the nodes leave the limit at once and are not held
  // there until the mover is back in range.
  W().upd_3_y->StepDown();
  EXPECT_EQ(Edited().Nodes(1).Y, 32766);
  // A number typed into a row without Enter, however large, moves to the
  // limit.
  W().txt_3_z(0).SetText("99999999999999999999999");
  W().upd_3_z->StepUp();
  EXPECT_EQ(Edited().Nodes(1).Z, 32767);
  EXPECT_TRUE(sink_.Shown().empty());
}

// ---------------------------------------------------------------------------
// The Centre Mover.

TEST_F(EditPanelTest, CentreMoversMoveTheWholeEditedSlot) {
  LoadThreeAndEditSlot2();
  ShowTab(kTabCentreMover);
  const Model3DZ slot0 = Rec(0);
  const Model3DZ before = Rec(2);
  // The result for a total move of by, always worked out from the record as it was at the start,
  // so errors in single steps cannot add up unnoticed.
  auto movedX = [&](int by) {
    Model3DZ m = before;
    for (int k = 0; k < m.Header.NumNodes; ++k) m.Nodes(k).X = static_cast<int16_t>(m.Nodes(k).X + by);
    return m;
  };
  // Each step must move the nodes by its change since the last one. If the mover's value were
  // added every time, three steps would move them by 1 + 2 + 3 = 6.
  for (int k = 0; k < 3; ++k) W().upd_5_x->StepUp();
  EXPECT_EQ(Rec(2), movedX(3));
  W().upd_5_x->StepDown();
  W().upd_5_x->StepDown();
  EXPECT_EQ(Rec(2), movedX(1));
  EXPECT_EQ(Rec(0), slot0);

  // Selecting the tab again leaves the move in the nodes and counts from 0.
  ShowTab(kTabCentreMover);
  EXPECT_EQ(W().upd_5_x->Value(), 0);
  EXPECT_EQ(W().txt_5_x->Text(), "0");
  // The remembered value has to go back to 0 together with the mover. If it stayed at 1, the next
  // step from 0 to 1 would count as no change and the nodes would not move.
  EXPECT_EQ(W().centre_last_x, 0);
  EXPECT_EQ(Rec(2), movedX(1));
  EXPECT_EQ(W().txt_5_span->Text(), std::to_string(TheModel().GetSpan(true, 2)));
  EXPECT_EQ(W().txt_5_length->Text(), std::to_string(TheModel().GetLength(true, 2)));
  W().upd_5_x->StepUp();
  EXPECT_EQ(Rec(2), movedX(2));
}

TEST_F(EditPanelTest, ACentreMovePast16BitsIsRefusedAndTheMoverStepsBack) {
  Model3DZ rec = Record();
  // One node at the upper limit is enough: the move of the whole slot has to be refused, and no
  // other node may have moved before the limit is noticed.
  rec.Nodes(3).Z = 32767;
  LoadSet({rec});
  ShowTab(kTabCentreMover);
  const Model3DZ before = Edited();
  W().upd_5_z->StepUp();
  EXPECT_EQ(Edited(), before);
  EXPECT_EQ(Shown(), std::vector<std::string>{kMsgMoveOutOfRange});
  // Mover and remembered value both return to 0, so the step down that follows is a move of -1 and
  // takes the node to 32766.
  EXPECT_EQ(W().upd_5_z->Value(), 0);
  EXPECT_EQ(W().centre_last_z, 0);
  W().upd_5_z->StepDown();
  EXPECT_EQ(Edited().Nodes(3).Z, 32766);
}

// ---------------------------------------------------------------------------
// Lists and check boxes.

TEST_F(EditPanelTest, ThePredefinedPairsStoreCodeAndNumber) {
  LoadThreeAndEditSlot2();
  SelectPart(0);
  struct Pair {
    int row;
    uint8_t code, num;
  };
  // Each entry is the row, then the code and number expected. Rows 5 and 6 both stand for 2-4, so
  // choosing one after the other keeps the pair, and row 0 stores 0-0.
  for (const Pair& p : {Pair{12, 1, 3}, Pair{5, 2, 4}, Pair{6, 2, 4}, Pair{0, 0, 0}, Pair{2, 2, 1}}) {
    W().cbo_2_predef->SetListIndex(p.row);
    EXPECT_EQ(Edited().Parts(0).Code, p.code) << p.row;
    EXPECT_EQ(Edited().Parts(0).Num, p.num) << p.row;
  }
  // A part whose code no row shows still gets the pair chosen.
  Edited().Parts(1).Code = 3;
  SelectPart(1);
  // The list still stands on row 2, which is the code of the pair chosen next. Setting it to that
  // row would be no change, so the pair must be stored without relying on the code list's own
  // handler.
  ASSERT_EQ(W().cbo_2_code->ListIndex(), 2);
  W().cbo_2_predef->SetListIndex(3);
  EXPECT_EQ(Edited().Parts(1).Code, 2);
  EXPECT_EQ(Edited().Parts(1).Num, 2);
}

TEST_F(EditPanelTest, TheActionListStoresItsCode) {
  LoadThreeAndEditSlot2();
  SelectFace(0);
  W().cbo_3_action->SetListIndex(6);
  EXPECT_EQ(FaceOf(Edited(), 0).Action, 145);
  // The first row stores 0, not the 139 that the numbering of the other rows would give.
  W().cbo_3_action->SetListIndex(0);
  EXPECT_EQ(FaceOf(Edited(), 0).Action, 0);
}

TEST_F(EditPanelTest, SelectAllChecksTheRowsInUseAndTheEndsDisableTheirMoves) {
  LoadThreeAndEditSlot2();
  SelectFace(300);
  W().chk_3_all->SetValue(1);
  for (int r = 0; r < 12; ++r) EXPECT_EQ(W().chk_3_select(r).Value(), 1) << r;
  // With every row checked the selection includes the top row and the bottom row, so neither
  // direction has room. Clearing the checks gives both buttons back.
  EXPECT_FALSE(W().cmd_3_moveup->isEnabled());
  EXPECT_FALSE(W().cmd_3_movedown->isEnabled());
  W().chk_3_all->SetValue(0);
  EXPECT_TRUE(W().cmd_3_moveup->isEnabled());
  EXPECT_TRUE(W().cmd_3_movedown->isEnabled());
  SelectFace(101);
  W().chk_3_all->SetValue(1);
  // Face 101 uses three rows, so the nine below must stay unchecked although they were checked for
  // the face before.
  for (int r = 0; r < 12; ++r) EXPECT_EQ(W().chk_3_select(r).Value(), r < 3 ? 1 : 0) << r;
}

}  // namespace
}  // namespace wv::test

// The program has a main of its own because the tests run through RunWindowTests, which is given a
// name pattern under /tmp for this program.
int main(int argc, char** argv) { return wv::test::RunWindowTests(argc, argv, "/tmp/wv_edit_panel_XXXXXX"); }
