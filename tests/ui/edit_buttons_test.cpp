// The edit pages' buttons, lists and derived displays on the real window under
// Xvfb: the slot list, the Elements page's corner and face buttons with rows
// checked at a scroll offset, the Nodes page's buttons, the Centre Mover's
// APPLY, UNDO and scale, the notes, the 3-View page and Create Project. After
// every operation each record is one the writer saves and the reader gives
// back.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../edit/edit_test_support.h"
#include "base/units_text.h"
#include "edit/mod_3dz_edit.h"
#include "model/app_globals.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "model/page_fill.h"
#include "model/project_info.h"
#include "model/record_check.h"
#include "toolkit/file_dialog.h"
#include "ui/frm_main.h"
#include "ui/frm_texture.h"
#include "window_test_support.h"

namespace wv::test {
namespace {

namespace fs = std::filesystem;

// Consecutive node numbers for a face: Run(2, 20) gives 2 .. 21, the twenty corners of face 100.
// The numbers are narrowed to uint8_t, so from + count - 1 has to stay at or below 255, or the run
// would start again at 0.
std::vector<uint8_t> Run(int from, int count) {
  std::vector<uint8_t> v;
  for (int k = 0; k < count; ++k) v.push_back(static_cast<uint8_t>(from + k));
  return v;
}

// Only what these tests vary can be given; the two lists after the nodes stay empty and the last
// value is 0. The node list is taken by value and moved on, so a braced list or Run() can be
// passed directly.
Face3DZ Face(uint8_t type, std::vector<uint8_t> nodes, uint8_t action = 0, uint8_t flag = 0, uint8_t att1 = 0) {
  return MakeFace({type, std::move(nodes), {}, {}, action, flag, att1, 0});
}

// 30 nodes, nodes 26 .. 29 used by no face:
//   0 coloured triangle;  1 line  (element 0)
//   100 coloured, twenty corners on nodes 2 .. 21 (element 1)
//   200 triangle behind action 140 with flag 2;  201, 202, 203 triangles
//   300 triangle on nodes 22 .. 24, 400 hardpoint on node 25
Model3DZ Record() {
  // Each inner list is one element, and its place gives the hundreds of the face numbers, the
  // place within it the rest: the third list's second face is 201. Many expected numbers below
  // rest on this layout, among them 30 nodes, five elements and four unused nodes, so a change
  // here reaches most tests.
  Model3DZ m = MakeModel(30, {{Face(kTypeColouredPoly, {0, 1, 2}, 0, 0, 5), Face(kTypeLine, {1, 2})},
                              {Face(kTypeColouredPoly, Run(2, 20), 0, 0, 9)},
                              {Face(kTypeColouredPoly, {3, 4, 5}, 140, 2, 7), Face(kTypeColouredPoly, {4, 5, 6}),
                               Face(kTypeColouredPoly, {5, 6, 7}), Face(kTypeColouredPoly, {6, 7, 8})},
                              {Face(kTypeColouredPoly, {22, 23, 24})},
                              {Face(kTypeHardpoint, {25})}});
  return AsReadBack(m);
}

// Told apart from Record() by its counts; face 201 is there too.
Model3DZ SmallRecord() {
  // Three equal elements of two faces each. Since 201 is a valid face here too, a selection
  // carried over from Record() would go unnoticed by any range check; only the expected reset to
  // face 0 shows that the slot change starts afresh.
  const std::vector<Face3DZ> two{Face(kTypeColouredPoly, {0, 1, 2}), Face(kTypeColouredPoly, {1, 2, 3})};
  return AsReadBack(MakeModel(4, {two, two, two}));
}

// Fixture for tests that share one window, one current model and the global Project. Helpers that
// change state go through the controls or the model's own loader, while Rec(), Edited() and
// FaceOf() read the records behind them, so a test can compare what is shown with what is stored.
class EditButtonsTest : public WindowTest {
 protected:
  // The copy of Project is taken after the window has started and before a test body runs, so it
  // holds the state that TearDown puts back.
  void SetUp() override {
    Start();
    folder_ = FreshTestFolder();
    project_ = Project;
  }
  // The dialog hook goes first, because the lambdas that tests install refer to locals of a test
  // body that has already ended. Project is put back before the base class takes the window down,
  // and the folder goes last, when nothing here uses its files any more.
  void TearDown() override {
    SetFileDialogHook({});
    Project = project_;
    WindowTest::TearDown();
    fs::remove_all(folder_);
  }

  // The records as the files of a set, loaded with the connected files.
  void LoadSet(const std::vector<Model3DZ>& records) {
    // In slot order: slot 0 is the F file, slot 1 the A file, slot 3 the C file. Two records
    // therefore become PTSTF.3DZ and PTSTA.3DZ. There are seven endings, so at most seven records
    // can be passed.
    const char* endings[] = {"F", "A", "B", "C", "E", "G", "P"};
    for (size_t s = 0; s < records.size(); ++s)
      ASSERT_TRUE(Save_3DZ(records[s], (folder_ / ("PTST" + std::string(endings[s]) + ".3DZ")).string()));
    // The Yes has to be in place before Load, which may ask while it runs. The Clear after the
    // load drops what was shown on the way, so that a test can expect an empty list or exactly its
    // own messages.
    ReplaceTheModel();
    sink_.Answer(MsgAnswer::Yes);
    TheModel().Load((folder_ / "PTSTF.3DZ").string());
    ASSERT_EQ(TheModel().M_Type, kModel3DZ);
    sink_.Clear();
    // Taken from the loaded slot and not from the record passed in, so that later comparisons
    // measure changes since the load only.
    slot0_ = Rec(0);
  }
  // Record() in slots 0 and 1, slot 1 edited (chosen in the slot list).
  void LoadTwoAndEditSlot1() {
    // Both slots start with the same contents. An operation that reached the wrong slot would
    // therefore show as a difference between slot 0 and slot0_.
    LoadSet({Record(), Record()});
    ShowTab(kTabModelInfo);
    W().cbo_1_3dz->SetListIndex(1);
    ASSERT_EQ(TheModel().m_curr3dz, 1);
  }

  Model3DZ& Rec(int slot) { return TheModel().Slot3DZ(slot); }
  // Looked up through m_curr3dz at each call, so after another slot is chosen the same expression
  // means another record.
  Model3DZ& Edited() { return Rec(TheModel().m_curr3dz); }
  // A face number is the element times 100 plus the piggyback: 203 is Elements(2).Faces(3). This
  // split holds only for piggybacks 0 .. 99.
  Face3DZ& FaceOf(int id) { return Edited().Elements(id / 100).Faces(id % 100); }
  // The node numbers of the corners in use, in order. They are widened to int so that they compare
  // directly with the lists written in the tests.
  std::vector<int> Corners(int id) {
    const Face3DZ& f = FaceOf(id);
    std::vector<int> v;
    for (int p = 0; p < f.NodeCount; ++p) v.push_back(f.NodeIdx(p));
    return v;
  }

  // Every loaded record is consistent.
  void ExpectConsistent() {
    for (int s = 0; s < TheModel().SlotCount(); ++s)
      if (TheModel().Check3DZ(static_cast<int16_t>(s))) {
        // The findings are compared with an empty list instead of being counted, so a failure
        // prints what is wrong with the record. Slots that hold no model are passed over.
        EXPECT_EQ(CheckRecord(Rec(s)), std::vector<std::string>{}) << "slot " << s;
      }
  }

  // When the wanted tab is already selected, the click handler is called directly, so the page's
  // code runs whichever tab was in front before.
  void ShowTab(int t) {
    if (W().Tab_Edit->SelectedItem() == t)
      W().Tab_Edit_Click();
    else
      W().Tab_Edit->SetSelectedItem(t);
  }
  // As the user does: the element typed with Enter (which shows its own
  // face), then the piggyback chosen with its up-down.
  void SelectFace(int id) {
    // For 203 this types 2, which selects face 200, and then sets the piggyback to 3. The order
    // matters, as entering an element goes back to its own face. The piggyback goes through the
    // up-down because its text box is locked.
    ShowTab(kTabElements);
    Enter(*W().txt_3_elem, std::to_string(id / 100));
    W().upd_3_pb->SetValue(id % 100);
    ASSERT_EQ(TheModel().m_currelem, id);
  }
  static void Click(Button* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // Takes grid rows, not corners. A row stands for the corner at row + scroll offset: with the
  // offset at 4, row 1 is corner 5.
  void Check(std::initializer_list<int> rows) {
    for (int r : rows) W().chk_3_select(r).SetValue(1);
  }
  std::vector<int> Checked() {
    std::vector<int> rows;
    for (int r = 0; r < 12; ++r)
      if (W().chk_3_select(r).Value() == 1) rows.push_back(r);
    return rows;
  }
  // The texts of the message boxes since the last Clear, in the order shown. Comparing the whole
  // list also proves that no further box came up.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& box : sink_.Shown()) texts.push_back(box.text);
    return texts;
  }
  // Real key events, because some boxes take their value only on Enter. The box is emptied first,
  // or the typed characters would join the old text.
  static void Enter(TextBox& box, const std::string& text) {
    box.SetText("");
    QTest::keyClicks(box.Editor(), QString::fromStdString(text));
    QTest::keyClick(box.Editor(), Qt::Key_Return);
  }

  fs::path folder_;
  ProjectInfo project_;
  // Slot 0 as loaded, where slot 1 is edited.
  Model3DZ slot0_;
};

// ---------------------------------------------------------------------------
// The slot list.

TEST_F(EditButtonsTest, ChoosingALoadedSlotEditsItFromItsFirstFaceAndNode) {
  // Slot 0 is left at face 201 and node 7 on purpose. The small record has a face 201 but only
  // nodes 0 .. 3, so both selections have to be reset when its slot is chosen.
  LoadSet({Record(), SmallRecord()});
  SelectFace(201);
  ShowTab(kTabNodes);
  W().upd_4_node->SetValue(7);
  ShowTab(kTabModelInfo);
  const bool textureWindowBefore = frm_texture_exists();
  W().cbo_1_3dz->SetListIndex(1);
  EXPECT_EQ(TheModel().m_curr3dz, 1);
  EXPECT_EQ(TheModel().m_currelem, 0);
  EXPECT_EQ(TheModel().m_currnode, 0);
  EXPECT_EQ(W().txt_1_numnodes->Text(), "4");
  EXPECT_EQ(W().txt_1_numelems->Text(), "3");
  EXPECT_TRUE(sink_.Shown().empty());
  // The texture window is there for the slot's texture, but not opened.
  EXPECT_FALSE(textureWindowBefore);
  ASSERT_TRUE(frm_texture_exists());
  EXPECT_FALSE(frm_texture().isVisible());
  // The pages show, and store into, the slot's first face and node.
  ShowTab(kTabElements);
  EXPECT_EQ(W().upd_3_elem->Value(), 0);
  EXPECT_EQ(W().upd_3_pb->Value(), 0);
  EXPECT_EQ(TheModel().m_currelem, 0);
  // Typing into the page proves where it stores: face 0 gets 99, while face 201, the one selected
  // in the other slot, keeps the 0 it was built with.
  Enter(*W().txt_3_att1, "99");
  EXPECT_EQ(Rec(1).Elements(0).Faces(0).Att1, 99);
  EXPECT_EQ(Rec(1).Elements(2).Faces(1).Att1, 0);
  ShowTab(kTabNodes);
  EXPECT_EQ(W().upd_4_node->Value(), 0);
  Enter(*W().txt_4_x, "-3");
  EXPECT_EQ(Rec(1).Nodes(0).X, -3);
  EXPECT_EQ(Rec(0), slot0_);
  // The edits now go to slot 1.
  Click(W().cmd_4_add);
  // The small record grows from 4 nodes to 5 while the main model keeps its 30.
  EXPECT_EQ(Rec(1).Header.NumNodes, 5);
  EXPECT_EQ(Rec(0).Header.NumNodes, 30);
  ExpectConsistent();
}

TEST_F(EditButtonsTest, ASlotWithoutAFileSaysSoAndGoesBackToTheMainModel) {
  LoadSet({Record(), SmallRecord()});
  ShowTab(kTabModelInfo);
  W().cbo_1_3dz->SetListIndex(1);
  // Set behind the window's back, because choosing slot 1 has just put the selection at 0. Without
  // it, the reset expected at the end could not be told from a selection nobody touched.
  TheModel().m_currelem = 201;
  W().cbo_1_3dz->SetListIndex(3);  // "C.3DZ": slot 3 holds nothing
  EXPECT_EQ(Shown(), std::vector<std::string>{"Model Not Loaded"});
  EXPECT_EQ(sink_.Shown()[0].title, "Wirevane");
  EXPECT_EQ(W().cbo_1_3dz->ListIndex(), 0);
  // With the set loaded the row names the main model's file ending; the panel as first built has
  // just "MAIN MODEL" there.
  EXPECT_EQ(W().cbo_1_3dz->Text(), "MAIN MODEL (F)");
  EXPECT_EQ(TheModel().m_curr3dz, 0);
  // The main model's row chosen again starts from its first face.
  EXPECT_EQ(TheModel().m_currelem, 0);
  EXPECT_EQ(W().txt_1_numnodes->Text(), "30");
}

TEST_F(EditButtonsTest, BeforeAModelIsLoadedEveryRowSaysSoOnce) {
  ASSERT_GT(W().cbo_1_3dz->ListCount(), 2);
  // Row 2 comes first and leaves the list on row 0. Before row 0 itself is tried, the list is
  // therefore moved to row 1, so that choosing row 0 is a change again. The PageFill object ends
  // with its block, before the choice under test.
  for (int row : {2, 0}) {
    if (W().cbo_1_3dz->ListIndex() == row) {
      PageFill quiet;
      W().cbo_1_3dz->SetListIndex(1);
    }
    sink_.Clear();
    W().cbo_1_3dz->SetListIndex(row);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Model Not Loaded"}) << row;
    EXPECT_EQ(W().cbo_1_3dz->ListIndex(), 0);
    EXPECT_EQ(TheModel().m_curr3dz, 0);
  }
}

TEST_F(EditButtonsTest, OnlyShowThisPartIsTheChosenSlot) {
  LoadTwoAndEditSlot1();
  W().chk_this3dz->SetValue(1);
  EXPECT_EQ(TheModel().m_curr3dz, 1);
  // A load starts on the main model again and says nothing of the list.
  LoadSet({Record()});
  // The new set fills slot 0 only, so a list left on row 1 would point at a slot without a model.
  EXPECT_EQ(TheModel().m_curr3dz, 0);
  EXPECT_EQ(W().cbo_1_3dz->ListIndex(), 0);
  EXPECT_EQ(W().chk_this3dz->Value(), 0);
  EXPECT_TRUE(sink_.Shown().empty());
}

// ---------------------------------------------------------------------------
// The corner buttons, rows checked with the grid scrolled to corner 4.

class CornerButtons : public EditButtonsTest {
 protected:
  void SetUp() override {
    EditButtonsTest::SetUp();
    LoadTwoAndEditSlot1();
    SelectFace(100);
    // Face 100 has 20 corners and the grid 12 rows, so offsets 0 .. 8 are possible. At 4, row 0
    // shows corner 4, which names node 6. With an offset other than 0, a button that took rows for
    // corners would change the wrong ones.
    W().vsc_3_nodeoffset->SetValue(4);
    ASSERT_EQ(W().txt_3_node(0).Text(), "6");
  }
  // Every corner test ends with these checks: slot 0 is untouched and all loaded records are
  // consistent. They have to run before the base class takes down the window and restores the
  // project.
  void TearDown() override {
    EXPECT_EQ(Rec(0), slot0_);
    ExpectConsistent();
    EditButtonsTest::TearDown();
  }
  // Corners 0 .. 19 of face 100 name nodes 2 .. 21.
  static std::vector<int> Nodes(std::initializer_list<int> corners) {
    // Lets the tests write expected orders in the original corner numbers: Nodes({6, 4, 5}) is the
    // node list 8, 6, 7.
    std::vector<int> v;
    for (int c : corners) v.push_back(c + 2);
    return v;
  }
};

TEST_F(CornerButtons, DeleteRemovesTheCheckedRowsCornersAndClearsEveryCheck) {
  // Rows 1 and 2 at offset 4 are corners 5 and 6. Taking the higher one out first keeps the number
  // of the lower one valid.
  Check({1, 2});
  Click(W().cmd_3_delete);
  // Corners 6 and 5 went, in this order.
  EXPECT_EQ(Corners(100), Nodes({0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(Checked(), std::vector<int>{});
  // The refill shows the face from its first corner.
  EXPECT_EQ(W().vsc_3_nodeoffset->Value(), 0);
  // Corner 5 is now the former corner 7, on node 7 + 2 = 9.
  EXPECT_EQ(W().txt_3_node(5).Text(), "9");
}

TEST_F(CornerButtons, MoveUpMovesTheCheckedCornersAndTheirChecksUpOne) {
  Check({2, 3});
  Click(W().cmd_3_moveup);
  // Rows 2 and 3 were corners 6 and 7. Both move up one place, and the unchecked corner 5 ends up
  // behind them: 5, 6, 7 becomes 6, 7, 5.
  EXPECT_EQ(Corners(100), Nodes({0, 1, 2, 3, 4, 6, 7, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(Checked(), (std::vector<int>{1, 2}));
  // The refill shows the corners where they now are, from the first one: the
  // checks now stand at corners 1 and 2.
  EXPECT_EQ(W().vsc_3_nodeoffset->Value(), 0);
  EXPECT_EQ(W().txt_3_node(5).Text(), "8");
  EXPECT_EQ(W().txt_3_node(7).Text(), "7");
  // The checks are still at rows 1 and 2, but the offset is now 0, so this click moves corners 1
  // and 2 ahead of corner 0 and not the two moved before.
  Click(W().cmd_3_moveup);
  EXPECT_EQ(Corners(100), Nodes({1, 2, 0, 3, 4, 6, 7, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(Checked(), (std::vector<int>{0, 1}));
}

TEST_F(CornerButtons, MoveDownMovesTheCheckedCornersAndTheirChecksDownOne) {
  Check({0, 1});
  Click(W().cmd_3_movedown);
  // Rows 0 and 1 were corners 4 and 5. They keep their order, and corner 6 comes up ahead of them:
  // 4, 5, 6 becomes 6, 4, 5.
  EXPECT_EQ(Corners(100), Nodes({0, 1, 2, 3, 6, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(Checked(), (std::vector<int>{1, 2}));
  W().chk_3_select(1).SetValue(0);
  W().chk_3_select(2).SetValue(0);
  // Row 11 is the last of the twelve, so its check has no row below to move to.
  Check({11});
  EXPECT_FALSE(W().cmd_3_movedown->isEnabled());
}

TEST_F(CornerButtons, AddAppendsACornerOnNodeZero) {
  Click(W().cmd_3_add);
  ASSERT_EQ(FaceOf(100).NodeCount, 21);
  EXPECT_EQ(FaceOf(100).NodeIdx(20), 0);
  // 21 corners less 12 rows leave offsets 0 .. 9.
  EXPECT_EQ(W().vsc_3_nodeoffset->Max(), 9);
}

TEST_F(CornerButtons, WithoutASelectedFaceNoneOfThemDoesAnything) {
  const Model3DZ before = Edited();
  // Written straight into the model, so buttons may still be enabled from the earlier selection.
  // Those that are get clicked, which puts the handlers' own check of the selection to the test.
  TheModel().m_currelem = -1;
  Check({1, 2});
  for (Button* b : {W().cmd_3_delete, W().cmd_3_moveup, W().cmd_3_movedown, W().cmd_3_add, W().cmd_3_newelem,
                    W().cmd_3_newpb, W().cmd_3_delelem, W().cmd_3_delpb})
    if (b->isEnabled()) Click(b);
  EXPECT_EQ(Edited(), before);
  EXPECT_TRUE(sink_.Shown().empty());
}

// ---------------------------------------------------------------------------
// Duplicating and deleting.

TEST_F(EditButtonsTest, DuplicateButtonsCopyTheFaceAndRefillThePages) {
  LoadTwoAndEditSlot1();
  SelectFace(201);
  Click(W().cmd_3_newpb);
  // Element 2 had faces 200 .. 203, so the copy is appended as 204. The selection stays on the
  // source, and the up-down's maximum becomes FaceCount - 1 = 4.
  EXPECT_EQ(Edited().Elements(2).FaceCount, 5);
  EXPECT_EQ(FaceOf(204).ID, 204);
  EXPECT_EQ(Corners(204), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(TheModel().m_currelem, 201);
  EXPECT_EQ(W().upd_3_pb->Max(), 4);
  ExpectConsistent();

  // Face 200 is the one with action 140, flag 2 and attribute 7, so the copy shows which values
  // are carried over and which are not. The new element goes to the end, as number 5.
  SelectFace(200);
  Click(W().cmd_3_newelem);
  ASSERT_EQ(Edited().Header.NumElements, 6);
  EXPECT_EQ(FaceOf(500).ID, 500);
  // Action code and flag stay behind.
  EXPECT_EQ(FaceOf(500).Action, 0);
  EXPECT_EQ(FaceOf(500).Flag, 0);
  EXPECT_EQ(FaceOf(500).Att1, 7);
  EXPECT_EQ(Edited().Planes(5), Edited().Planes(2));
  EXPECT_EQ(W().upd_3_elem->Max(), 5);
  EXPECT_EQ(W().txt_1_numelems->Text(), "6");
  EXPECT_EQ(TheModel().m_currelem, 200);
  EXPECT_TRUE(sink_.Shown().empty());
  ExpectConsistent();
  EXPECT_EQ(Rec(0), slot0_);
}

TEST_F(EditButtonsTest, DuplicatesTheFormatCannotHoldAreRefusedWithTheReason) {
  // 255 elements, the first with 100 faces.
  std::vector<std::vector<Face3DZ>> elements(255, {Face(kTypeColouredPoly, {0, 1, 2})});
  // Piggybacks 0 .. 99 of element 0 are now all taken. One more would get number 0 * 100 + 100 =
  // 100, which is already element 1's own face.
  elements[0].assign(100, Face(kTypeColouredPoly, {0, 1, 2}));
  LoadSet({AsReadBack(MakeModel(4, elements))});
  SelectFace(99);
  const Model3DZ before = Edited();
  Click(W().cmd_3_newpb);
  Click(W().cmd_3_newelem);
  // One message for each click, in click order, and no change to the record or the selection.
  EXPECT_EQ(Shown(), (std::vector<std::string>{kMsgPiggybackLimit, kMsgElementLimit}));
  EXPECT_EQ(Edited(), before);
  EXPECT_EQ(TheModel().m_currelem, 99);
  ExpectConsistent();
}

TEST_F(EditButtonsTest, DeleteButtonsRemoveTheElementOrFaceAndKeepASelection) {
  LoadTwoAndEditSlot1();
  const Model3DZ before = Edited();
  // The last piggyback is deleted, so the selection falls back to the one before it, 202. Deleting
  // the last element, 400, likewise selects 300.
  SelectFace(203);
  Click(W().cmd_3_delpb);
  EXPECT_EQ(Edited().Elements(2).FaceCount, 3);
  EXPECT_EQ(TheModel().m_currelem, 202);
  EXPECT_EQ(W().upd_3_pb->Value(), 2);
  ExpectConsistent();

  SelectFace(400);
  Click(W().cmd_3_delelem);
  EXPECT_EQ(Edited().Header.NumElements, 4);
  EXPECT_EQ(TheModel().m_currelem, 300);
  EXPECT_EQ(W().upd_3_elem->Value(), 3);
  EXPECT_EQ(W().txt_1_numelems->Text(), "4");
  ExpectConsistent();

  SelectFace(100);
  Click(W().cmd_3_delelem);
  EXPECT_EQ(Edited().Header.NumElements, 3);
  // The element that took its place, with its links renumbered.
  EXPECT_EQ(FaceOf(100).ID, 100);
  // Element 1 is gone and the former element 2 has moved down, so corners 3, 4, 5 of the old face
  // 200 are now those of face 100. Its face count is one below the original because 203 was
  // deleted above.
  EXPECT_EQ(Corners(100), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(Edited().RSLinks(0).Front, 255);
  EXPECT_EQ(Edited().Elements(1).FaceCount, before.Elements(2).FaceCount - 1);
  ExpectConsistent();
  EXPECT_TRUE(sink_.Shown().empty());
}

TEST_F(EditButtonsTest, RecalculateIsNotFinished) {
  LoadTwoAndEditSlot1();
  SelectFace(100);
  const Model3DZ before = Edited();
  Click(W().cmd_3_nrm_recalc);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Not Finished Yet"});
  EXPECT_EQ(Edited(), before);
}

// ---------------------------------------------------------------------------
// The node table.

TEST_F(EditButtonsTest, NodeButtonsAddZeroAndDeleteTheUnusedNodes) {
  LoadTwoAndEditSlot1();
  ShowTab(kTabNodes);
  Click(W().cmd_4_add);
  EXPECT_EQ(Edited().Header.NumNodes, 31);
  EXPECT_EQ(W().upd_4_node->Value(), 30);
  EXPECT_EQ(W().upd_4_node->Max(), 30);
  EXPECT_EQ(TheModel().m_currnode, 30);
  ExpectConsistent();

  // An unused node gets non-zero values first, or setting it to zero would show nothing. The count
  // of 5 in the questions is nodes 26 .. 29 plus the node just added.
  Edited().Nodes(27) = Node3DZ{5, 6, 7, 0};
  W().upd_4_node->SetValue(27);
  sink_.Answer(MsgAnswer::Yes);
  Click(W().cmd_4_zero);
  ASSERT_EQ(sink_.Shown().size(), 1u);
  EXPECT_EQ(sink_.Shown()[0].text, "Do you want to set all 5 unused nodes to ZERO?");
  EXPECT_EQ(sink_.Shown()[0].title, "Zero Nodes?");
  EXPECT_EQ(Edited().Nodes(27), (Node3DZ{0, 0, 0, 0}));
  EXPECT_EQ(W().txt_4_x->Text(), "0");
  EXPECT_EQ(Edited().Header.NumNodes, 31);

  sink_.Clear();
  sink_.Answer(MsgAnswer::Yes);
  Click(W().cmd_3_unused);
  ASSERT_EQ(sink_.Shown().size(), 1u);
  EXPECT_EQ(sink_.Shown()[0].text, "Do you want to delete all 5 unused nodes?");
  EXPECT_EQ(sink_.Shown()[0].title, "Delete Nodes?");
  // 31 nodes less 5 unused leave 0 .. 25. Node 27, which was shown, no longer exists, so the page
  // goes back to node 0.
  EXPECT_EQ(Edited().Header.NumNodes, 26);
  EXPECT_EQ(W().upd_4_node->Max(), 25);
  EXPECT_EQ(W().upd_4_node->Value(), 0);
  EXPECT_EQ(TheModel().m_currnode, 0);
  ExpectConsistent();
  EXPECT_EQ(Rec(0), slot0_);

  // Answering No changes nothing.
  sink_.Clear();
  // A new unused node, so that there is something to delete when the question is answered with No.
  Click(W().cmd_4_add);
  const Model3DZ before = Edited();
  sink_.Answer(MsgAnswer::No);
  Click(W().cmd_3_unused);
  EXPECT_EQ(Edited(), before);
}

TEST_F(EditButtonsTest, DeletingUnusedNodesWhileNodeZeroIsShownShowsTheNewNodeZero) {
  // Only the first triangle uses node 0, and its corner is moved to node 3. The deletion then
  // shifts every node down one. The shown number stays 0 although the node behind it is another,
  // so the X box has to go from 0 to 10 without any change of the up-down.
  Model3DZ rec = Record();
  // Node 0 used by nothing: after the deletion node 0 is the former node 1.
  rec.Elements(0).Faces(0).NodeIdx(0) = 3;
  rec = AsReadBack(rec);
  LoadSet({rec});
  ShowTab(kTabNodes);
  ASSERT_EQ(W().upd_4_node->Value(), 0);
  ASSERT_EQ(W().txt_4_x->Text(), "0");
  sink_.Answer(MsgAnswer::Yes);
  Click(W().cmd_3_unused);
  EXPECT_EQ(W().txt_4_x->Text(), "10");
  ExpectConsistent();
}

// ---------------------------------------------------------------------------
// The Centre Mover.

TEST_F(EditButtonsTest, ApplyKeepsTheMoveAndUndoTakesBackWhatWasMovedSince) {
  LoadTwoAndEditSlot1();
  ShowTab(kTabCentreMover);
  const Model3DZ start = Edited();
  // Builds the expected record from the loaded one with total offsets, not steps. As whole records
  // are compared, a move that altered anything besides X and Y would fail too.
  auto moved = [&](int dx, int dy) {
    Model3DZ m = start;
    for (int k = 0; k < m.Header.NumNodes; ++k) {
      m.Nodes(k).X = static_cast<int16_t>(m.Nodes(k).X + dx);
      m.Nodes(k).Y = static_cast<int16_t>(m.Nodes(k).Y + dy);
    }
    return m;
  };
  W().upd_5_x->SetValue(5);
  Click(W().cmd_5_apply);
  // The nodes moved already when the up-down changed. APPLY keeps that move and puts the mover
  // back to 0 without moving the nodes back, so the UNDO that follows finds nothing to take back.
  EXPECT_EQ(Edited(), moved(5, 0));
  EXPECT_EQ(W().upd_5_x->Value(), 0);
  EXPECT_EQ(W().txt_5_x->Text(), "0");
  Click(W().cmd_5_undo);
  EXPECT_EQ(Edited(), moved(5, 0));

  W().upd_5_x->SetValue(5);
  W().upd_5_y->SetValue(-2);
  // The 5 applied before plus the new 5 give 10. UNDO returns to the applied position, not to the
  // loaded one.
  EXPECT_EQ(Edited(), moved(10, -2));
  Click(W().cmd_5_undo);
  EXPECT_EQ(Edited(), moved(5, 0));
  for (UpDown* u : {W().upd_5_x, W().upd_5_y, W().upd_5_z}) EXPECT_EQ(u->Value(), 0);
  EXPECT_EQ(W().centre_last_x, 0);
  EXPECT_EQ(W().centre_last_y, 0);
  // The movers count from there.
  W().upd_5_y->StepUp();
  EXPECT_EQ(Edited(), moved(5, 1));
  EXPECT_EQ(Rec(0), slot0_);
  ExpectConsistent();
}

TEST_F(EditButtonsTest, ScaleRescalesTheEditedSlotAndShowsTheNewSpanAndLength) {
  LoadSet({Record()});
  ShowTab(kTabCentreMover);
  const Model3DZ start = Edited();
  W().txt_5_scale->SetText("50");
  Click(W().cmd_5_scale);
  for (int k = 0; k < start.Header.NumNodes; ++k) {
    // nearbyint rounds halves to the even number in the default rounding mode: Y -1 becomes -0.5
    // and then 0, while -3 becomes -1.5 and then -2.
    EXPECT_EQ(Edited().Nodes(k).X, static_cast<int16_t>(std::nearbyint(start.Nodes(k).X * 0.5))) << k;
    EXPECT_EQ(Edited().Nodes(k).Y, static_cast<int16_t>(std::nearbyint(start.Nodes(k).Y * 0.5))) << k;
    EXPECT_EQ(Edited().Nodes(k).Z, static_cast<int16_t>(std::nearbyint(start.Nodes(k).Z * 0.5))) << k;
  }
  // Nodes 0 .. 29 at X 10 k and Y -k.
  EXPECT_EQ(W().txt_5_length->Text(), "145");
  EXPECT_EQ(W().txt_5_reallength->Text(), "6.5 m");
  // Y ran from 0 to -29, and -14.5 rounds to -14, so the span is 14 and not 15. The length is X
  // 290 halved, 145.
  EXPECT_EQ(W().txt_5_span->Text(), "14");
  EXPECT_EQ(W().txt_5_realspan->Text(), "0.63 m");
  ExpectConsistent();
}

TEST_F(EditButtonsTest, TheCentreMoversSpanAndLengthShowMetres) {
  W().txt_5_span->SetText("100");
  EXPECT_EQ(W().txt_5_realspan->Text(), "4.48 m");
  W().txt_5_length->SetText("27");
  EXPECT_EQ(W().txt_5_reallength->Text(), "1.21 m");
}

// ---------------------------------------------------------------------------
// Notes and the 3-View page.

TEST_F(EditButtonsTest, TheNotesAreTheProjectsAsTheyAreTyped) {
  ShowTab(kTabNotepad);
  W().txt_notepad->SetText("");
  QTest::keyClicks(W().txt_notepad->Editor(), "wing");
  // Each key reaches the project at once, without Enter or a change of page. A line break is
  // stored as CR LF.
  EXPECT_EQ(Project.Notes, "wing");
  QTest::keyClick(W().txt_notepad->Editor(), Qt::Key_Return);
  QTest::keyClicks(W().txt_notepad->Editor(), "tail");
  EXPECT_EQ(Project.Notes, "wing\r\ntail");
}

TEST_F(EditButtonsTest, DimensionsShowMetresFeetAndInchesAndGoToTheProject) {
  ShowTab(kTab3View);
  W().txt_7_span->SetText("100");
  EXPECT_EQ(W().txt_7_span_m->Text(), "4.48 m");
  EXPECT_EQ(W().txt_7_span_i->Text(), "14' 8\"");
  EXPECT_EQ(Project.Span, 100);
  W().txt_7_length->SetText("27");
  EXPECT_EQ(W().txt_7_length_m->Text(), "1.21 m");
  EXPECT_EQ(W().txt_7_length_i->Text(), "3' 12\"");
  EXPECT_EQ(Project.Length, 27);

  // Metres typed: on Enter only, the whole units below.
  W().txt_7_height_m->SetText("");
  QTest::keyClicks(W().txt_7_height_m->Editor(), "2");
  EXPECT_EQ(Project.Height, 0);
  QTest::keyClick(W().txt_7_height_m->Editor(), Qt::Key_Return);
  // 100 units are 4.48 m, so 2 m is about 44.6 units and the 44 below is taken. The metres box is
  // then rewritten from those 44 units, which is why it shows 1.97 and not the 2 typed.
  EXPECT_EQ(W().txt_7_height->Text(), "44");
  EXPECT_EQ(W().txt_7_height_m->Text(), "1.97 m");
  EXPECT_EQ(W().txt_7_height_i->Text(), "6' 5\"");
  EXPECT_EQ(Project.Height, 44);
  // Past what the project holds: the most it holds.
  Enter(*W().txt_7_span_m, "5000");
  // 5000 m would be more than 111000 units; the value stops at the largest int16_t.
  EXPECT_EQ(W().txt_7_span->Text(), "32767");
  EXPECT_EQ(Project.Span, 32767);

  // The corner boxes take negative numbers, round a fraction (33.5 to 34) and stop at the same
  // limit.
  Enter(*W().txt_7_minx, "-120");
  Enter(*W().txt_7_miny, "33.5");
  Enter(*W().txt_7_maxz, "99999");
  EXPECT_EQ(Project.TopLeftX, -120);
  EXPECT_EQ(Project.TopLeftY, 34);
  EXPECT_EQ(Project.TopLeftZ, 32767);
}

TEST_F(EditButtonsTest, TheViewListShowsAndStoresEachViewsImage) {
  Project.ViewImageLeft = "/img/left.pcx";
  Project.ViewImageTop = "/img/top.pcx";
  Project.ViewImageFront = "/img/front.pcx";
  LoadSet({Record()});
  ShowTab(kTab3View);
  EXPECT_EQ(W().txt_7_viewname->Text(), "/img/left.pcx");
  W().cbo_7_view->SetListIndex(1);
  EXPECT_EQ(W().txt_7_viewname->Text(), "/img/top.pcx");

  FileDialogRequest asked;
  // Stands in for the file dialog: it keeps the request for the checks below and answers with a
  // name. Only the view chosen in the list, the top one, may take that name.
  SetFileDialogHook([&](const FileDialogRequest& r) {
    asked = r;
    return std::string("/img/new top.pcx");
  });
  Click(W().cmd_7_select);
  EXPECT_FALSE(asked.save);
  EXPECT_EQ(asked.title, "Select Background Image");
  EXPECT_EQ(asked.filter, "PCX Images|*.pcx");
  EXPECT_EQ(asked.filterIndex, 1);
  EXPECT_EQ(Project.ViewImageTop, "/img/new top.pcx");
  EXPECT_EQ(Project.ViewImageLeft, "/img/left.pcx");
  EXPECT_EQ(Project.ViewImageFront, "/img/front.pcx");
  W().cbo_7_view->SetListIndex(2);
  EXPECT_EQ(W().txt_7_viewname->Text(), "/img/front.pcx");

  // Cancelled: nothing changes.
  SetFileDialogHook([](const FileDialogRequest&) { return std::string(); });
  Click(W().cmd_7_select);
  EXPECT_EQ(Project.ViewImageFront, "/img/front.pcx");
}

TEST_F(EditButtonsTest, TheDimensionsAndTheCornerComeFromTheModel) {
  LoadSet({Record(), SmallRecord()});
  ShowTab(kTab3View);
  Click(W().cmd_7_frommodel);
  // The expected figures come from the model with the same arguments, so this test covers the path
  // from button to box to project and not the measuring itself. As used here, 0 asks for the least
  // coordinate, 1 for the greatest and 2 for the whole extent.
  EXPECT_EQ(W().txt_7_span->Text(), std::to_string(TheModel().GetSpan(true, 2)));
  const int16_t length = TheModel().GetLength(true, 2);
  EXPECT_EQ(W().txt_7_length->Text(), std::to_string(length));
  EXPECT_EQ(W().txt_7_length_m->Text(), MetresText(length));
  EXPECT_EQ(W().txt_7_length_i->Text(), FeetAndInchesText(length));
  EXPECT_EQ(Project.Length, length);
  EXPECT_EQ(Project.Height, TheModel().GetHeight(true, 2));
  Click(W().cmd_7_minimums);
  EXPECT_EQ(Project.TopLeftX, TheModel().GetLength(true, 0));
  EXPECT_EQ(Project.TopLeftY, TheModel().GetSpan(true, 0));
  EXPECT_EQ(Project.TopLeftZ, TheModel().GetHeight(true, 1));
  EXPECT_EQ(W().txt_7_maxz->Text(), std::to_string(TheModel().GetHeight(true, 1)));
  // The nodes lie at Y 0 and below, so the least Y is negative; a corner simply left at 0 would
  // not pass.
  EXPECT_LT(Project.TopLeftY, 0);
}

// ---------------------------------------------------------------------------
// Create Project.

TEST_F(EditButtonsTest, CreateProjectWritesTheProjectThatSaveProjectThenKeeps) {
  LoadSet({Record(), SmallRecord()});
  ShowTab(kTab3View);
  FileDialogRequest asked;
  // The name has no extension, so the project has to add .3vw. The hook reads this variable by
  // reference, which lets the later assignment change its next answer.
  std::string answer = (folder_ / "plane").string();
  SetFileDialogHook([&](const FileDialogRequest& r) {
    asked = r;
    return answer;
  });
  Click(W().cmd_7_createproject);
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.title, "Create Project");
  EXPECT_EQ(asked.filter, "Wirevane Projects|*.3vw");
  EXPECT_EQ(asked.filterIndex, 1);
  const fs::path plane = folder_ / "plane.3vw";
  ASSERT_TRUE(fs::exists(plane));
  EXPECT_EQ(Project.ProjectFile, plane.string());
  EXPECT_NE(ReadText(plane).find("A=" + (folder_ / "PTSTA.3DZ").string()), std::string::npos);

  // Project > Save Project now writes that file.
  ShowTab(kTabNotepad);
  W().txt_notepad->SetText("kept");
  W().mnu_f_saveproject_Click();
  EXPECT_NE(ReadText(plane).find("Notes=kept"), std::string::npos);

  // An extension in capitals counts as one and is not doubled. On a file system that tells case
  // apart this is a second file beside plane.3vw.
  answer = (folder_ / "PLANE.3VW").string();
  Click(W().cmd_7_createproject);
  EXPECT_TRUE(fs::exists(folder_ / "PLANE.3VW"));
  EXPECT_FALSE(fs::exists(folder_ / "PLANE.3VW.3vw"));
  EXPECT_TRUE(sink_.Shown().empty());

  // The project loads the same set.
  const Model3DZ a = Rec(1);
  // Slot 1 was copied just before, as the model is replaced here. What is compared after
  // LoadProject has therefore been read from the files again.
  ReplaceTheModel();
  TheModel().LoadProject(plane.string());
  EXPECT_TRUE(TheModel().Check3DZ(0));
  ASSERT_TRUE(TheModel().Check3DZ(1));
  EXPECT_EQ(Rec(1).Header.NumNodes, a.Header.NumNodes);
  EXPECT_EQ(Rec(0).Header.NumNodes, 30);
  EXPECT_EQ(Project.Notes, "kept");
}

TEST_F(EditButtonsTest, CreateProjectWithoutAModelSaysSoAndAsksForNoName) {
  bool asked = false;
  SetFileDialogHook([&](const FileDialogRequest&) {
    asked = true;
    return (folder_ / "plane").string();
  });
  Click(W().cmd_7_createproject);
  // The flag shows that the missing model is noticed before a name is asked for, not after.
  EXPECT_FALSE(asked);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Model Not Loaded"});
  EXPECT_FALSE(fs::exists(folder_ / "plane.3vw"));
}

TEST_F(EditButtonsTest, ACancelledCreateProjectWritesNothing) {
  LoadSet({Record()});
  SetFileDialogHook([](const FileDialogRequest&) { return std::string(); });
  const std::string before = Project.ProjectFile;
  Click(W().cmd_7_createproject);
  EXPECT_EQ(Project.ProjectFile, before);
  // The folder still holds the loaded .3DZ file, so it is searched by extension rather than
  // expected to be empty.
  for (const auto& entry : fs::directory_iterator(folder_)) EXPECT_NE(entry.path().extension(), ".3vw");
  EXPECT_TRUE(sink_.Shown().empty());
}

}  // namespace
}  // namespace wv::test

int main(int argc, char** argv) { return wv::test::RunWindowTests(argc, argv, "/tmp/wv_edit_buttons_XXXXXX"); }
