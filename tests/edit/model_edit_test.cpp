// The document's editing and measuring methods on part-file sets written by
// our own writer and loaded as the user loads them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/mod_3dz_edit.h"
#include "edit_test_support.h"
#include "model/mod_3dz_io.h"
#include "model/app_globals.h"
#include "model/model.h"

namespace wv {
namespace {

using test::FaceFields;
using test::MakeFace;
using test::MakeModel;

// Builds a textured face whose corners are nodes a, b and c. Indexes may repeat, as in Tri(0, 1,
// 1), for a test that needs a face but not its shape.
Face3DZ Tri(uint8_t a, uint8_t b, uint8_t c) { return MakeFace({kTypeTexturedPoly, {a, b, c}, {}, {}, 0, 0, 0, 0}); }

// Fixture whose tests build records in memory, write them through LoadSet and then edit or measure
// the model loaded from the files. Going through disk gives the slots the connections and
// placements that Load sets up.
class ModelEdit : public test::EditTest {
 protected:
  // The model is released before the base class tears down what it owns.
  void TearDown() override {
    ReleaseTheModel();
    EditTest::TearDown();
  }

  // Writes the records as the files of a set, slot by slot (an empty record
  // writes no file), and loads the main file with its connected files.
  model& LoadSet(const std::vector<Model3DZ>& slots) {
    // The position in this list is the slot number: slot 0 is the main file F, slot 1 is A, slot 3
    // is C. A set can therefore hold at most seven records.
    const char* endings[] = {"F", "A", "B", "C", "E", "G", "P"};
    for (size_t s = 0; s < slots.size(); ++s)
      if (slots[s].Header.NumElements > 0) Save_3DZ(slots[s], folder_ + "/PTST" + endings[s] + ".3DZ");
    // The files must be on disk by now, because loading the main file also brings in the connected
    // ones.
    ReplaceTheModel();
    TheModel().Load(folder_ + "/PTSTF.3DZ");
    // Messages shown while loading are dropped, so a test that looks at the list sees what its own
    // calls caused.
    messages_.shown.clear();
    return TheModel();
  }

  // Makes a record with exactly the given nodes. Its single face lies on node 0, so the list needs
  // at least one node, and the face makes NumElements non-zero, without which LoadSet would write
  // no file.
  static Model3DZ WithNodes(const std::vector<Node3DZ>& nodes) {
    Model3DZ m = MakeModel(static_cast<int>(nodes.size()), {{Tri(0, 0, 0)}});
    for (size_t k = 0; k < nodes.size(); ++k) m.Nodes(static_cast<long long>(k)) = nodes[k];
    return m;
  }
};

// ---------------------------------------------------------------------------
// Measures.

TEST_F(ModelEdit, TheOriginAlwaysCountsAndAnyOtherResultIsTheExtent) {
  // The first node field is what GetSpan measures; Z, X and the part number follow. The nodes run
  // from 10 to 40, yet the minimum is 0 and the extent 40 - 0 = 40, not 30, because the origin
  // takes part.
  model& m = LoadSet({WithNodes({{10, 0, 0, 0}, {25, 0, 0, 0}, {40, 0, 0, 0}})});
  EXPECT_EQ(m.GetSpan(true, 0), 0);
  EXPECT_EQ(m.GetSpan(true, 1), 40);
  EXPECT_EQ(m.GetSpan(true, 2), 40);
  // Selector 0 asks for the minimum and 1 for the maximum; 2, 5 and -1 alike give the extent.
  EXPECT_EQ(m.GetSpan(true, 5), 40);
  EXPECT_EQ(m.GetSpan(false, -1), 40);
}

TEST_F(ModelEdit, MeasuresAddTheSlotsPlacementAndThePartsPivot) {
  // Slot 3 sits where the main file's hardpoint 27 stands (Z -20); its node
  // on part 2 (pivot Z 100) at Z 10 counts as 90.
  Model3DZ main = MakeModel(2, {{Tri(0, 1, 1), MakeFace({kTypeHardpoint, {1}, {}, {}, 0, 0, 27, 0})}});
  // Node 1 carries the hardpoint, so slot 3 is shifted by Z -20 and X 300.
  main.Nodes(1) = Node3DZ{0, -20, 300, 0};
  // The first node is on part 2 and takes that part's pivot; the second has part number 0 and
  // takes none.
  Model3DZ third = WithNodes({{0, 10, 5, 2}, {0, -500, -7, 0}});
  third.Header.NumParts = 3;
  third.Parts.Redim(2);
  third.Parts(0) = Part3DZ{0, 0, 0, 0, 0};
  // Part number 2 on a node refers to index 1 here. The last two values are the pivot's Z 100 and
  // X 60.
  third.Parts(1) = Part3DZ{1, 1, 0, 100, 60};
  model& m = LoadSet({main, {}, {}, third});
  ASSERT_TRUE(m.Check3DZ(3));
  // Maximum: 10 + 100 - 20 = 90. Minimum: -500 - 20 = -520. The extent is 90 + 520 = 610.
  EXPECT_EQ(m.GetHeight(true, 1), 90);
  EXPECT_EQ(m.GetHeight(true, 0), -520);
  EXPECT_EQ(m.GetHeight(true, 2), 610);
  // Only the slot being edited, with its placement: X 300 + 5 + 60 and 300 - 7.
  m.m_curr3dz = 3;
  EXPECT_EQ(m.GetLength(false, 1), 365);
  // The lowest X in slot 3 is 293, so the origin supplies the minimum of 0 and the extent equals
  // the maximum.
  EXPECT_EQ(m.GetLength(false, 0), 0);
  EXPECT_EQ(m.GetLength(false, 2), 365);
  m.m_curr3dz = 0;
  EXPECT_EQ(m.GetLength(false, 2), 300);
  EXPECT_EQ(m.GetLength(true, 2), 365);
}

TEST_F(ModelEdit, AMeasurePastSixteenBitsGivesTheNearestValueSixteenBitsHold) {
  // Hardpoint 25 places slot 1 at node 1 of the main file, which adds X 2000 to that slot.
  Model3DZ main = MakeModel(2, {{Tri(0, 1, 1), MakeFace({kTypeHardpoint, {1}, {}, {}, 0, 0, 25, 0})}});
  main.Nodes(0) = Node3DZ{0, 0, -32768, 0};
  main.Nodes(1) = Node3DZ{0, 0, 2000, 0};
  model& m = LoadSet({main, WithNodes({{0, 0, 32000, 0}})});
  const Model3DZ before = m.Slot3DZ(1);
  EXPECT_EQ(m.GetLength(true, 1), 32767);   // 32000 + 2000
  EXPECT_EQ(m.GetLength(true, 0), -32768);
  EXPECT_EQ(m.GetLength(true, 2), 32767);   // 66768 apart
  // Limiting the result must not reach the stored nodes: the measured record stays as it was
  // loaded.
  EXPECT_EQ(m.Slot3DZ(1), before);
}

// The guard tested here is the model's type. The empty name stands for a model that never had Load
// called; the other two leave the type at something other than kModel3DZ.
TEST_F(ModelEdit, WithoutAPartFileModelEveryMeasureIsZeroAndNoEditHappens) {
  for (const char* name : {"", "X.3DB", "X.3DS"}) {
    ReplaceTheModel();
    model& m = TheModel();
    if (*name) m.Load(folder_ + "/" + name);
    messages_.shown.clear();  // the load's own notice of a file it cannot open
    EXPECT_NE(m.M_Type, kModel3DZ);
    EXPECT_EQ(m.GetSpan(true, 2), 0);
    EXPECT_EQ(m.GetLength(false, 1), 0);
    EXPECT_EQ(m.GetHeight(true, 0), 0);
    // With an element selected, the refusals below cannot be put down to a missing selection.
    m.m_currelem = 0;
    EXPECT_FALSE(m.MoveElement(0, 30000, 1));
    EXPECT_FALSE(m.MoveNode(0, 30000, 1));
    EXPECT_FALSE(m.MoveAllNodes(30000, 1));
    EXPECT_FALSE(m.Rescale(2));
    EXPECT_FALSE(m.RemoveNodes(false));
    EXPECT_FALSE(m.AddNode());
    EXPECT_FALSE(m.SwapNodes(0, 1));
    EXPECT_FALSE(m.AddNodeToElement());
    EXPECT_FALSE(m.DeleteNodeFromElement(0));
    EXPECT_FALSE(m.Duplicate_Element(true, 0));
    EXPECT_FALSE(m.ChangeType(2));
  }
  EXPECT_TRUE(messages_.shown.empty());
}

// ---------------------------------------------------------------------------
// Edits act on the slot being edited.

TEST_F(ModelEdit, EveryEditChangesTheSlotBeingEditedAndNoOther) {
  // Node 5 is used by no face.
  const Model3DZ part =
      MakeModel(6, {{Tri(1, 2, 3), Tri(3, 4, 1)}, {MakeFace({kTypeColouredPoly, {0, 1, 2, 3}, {}, {}, 0, 0, 0, 0})}});
  // The edit is a plain function pointer, which the lambdas below convert to because they capture
  // nothing.
  struct Case {
    const char* what;
    bool (*edit)(model&);
  };
  // MoveElement and Duplicate_Element take an id of element x 100 + piggyback, so 1 means the
  // second face of element 0. SwapNodes, AddNodeToElement, DeleteNodeFromElement and ChangeType
  // work on the selected face instead.
  const std::vector<Case> cases{
      {"MoveElement", [](model& m) { return m.MoveElement(1, 30001, 4); }},
      {"MoveAllNodes", [](model& m) { return m.MoveAllNodes(30002, -3); }},
      {"Rescale", [](model& m) { return m.Rescale(1.5); }},
      {"RemoveNodes zero", [](model& m) { return m.RemoveNodes(true); }},
      {"RemoveNodes", [](model& m) { return m.RemoveNodes(false); }},
      {"AddNode", [](model& m) { return m.AddNode(); }},
      {"SwapNodes", [](model& m) { return m.SwapNodes(0, 2); }},
      {"AddNodeToElement", [](model& m) { return m.AddNodeToElement(); }},
      {"DeleteNodeFromElement", [](model& m) { return m.DeleteNodeFromElement(1); }},
      {"Duplicate_Element piggyback", [](model& m) { return m.Duplicate_Element(true, 1); }},
      {"Duplicate_Element element", [](model& m) { return m.Duplicate_Element(false, 1); }},
      {"ChangeType", [](model& m) { return m.ChangeType(0); }},
  };
  for (const Case& c : cases) {
    // The set is written and loaded again for each case, so no edit builds on an earlier one. The
    // three slots start from the same record, and a change in the wrong slot shows up in the
    // comparisons.
    model& m = LoadSet({part, part, part});
    m.m_curr3dz = 2;
    // Selects element 1, piggyback 0: the four-cornered coloured face.
    m.m_currelem = 100;
    const Model3DZ before0 = m.Slot3DZ(0), before1 = m.Slot3DZ(1), before2 = m.Slot3DZ(2);
    EXPECT_TRUE(c.edit(m)) << c.what;
    EXPECT_NE(m.Slot3DZ(2), before2) << c.what;
    EXPECT_EQ(m.Slot3DZ(0), before0) << c.what;
    EXPECT_EQ(m.Slot3DZ(1), before1) << c.what;
    EXPECT_EQ(m.m_currelem, 100) << c.what;
    ExpectSound(m.Slot3DZ(2));
  }
}

TEST_F(ModelEdit, TheFaceEditsNeedASelectionAndTheDuplicateASource) {
  model& m = LoadSet({MakeModel(6, {{Tri(1, 2, 3)}})});
  // -1 means that nothing is selected. The last three calls on ids are refused for their own
  // argument of -1, not for the selection.
  m.m_currelem = -1;
  const Model3DZ before = m.Slot3DZ(0);
  EXPECT_FALSE(m.SwapNodes(0, 1));
  EXPECT_FALSE(m.AddNodeToElement());
  EXPECT_FALSE(m.DeleteNodeFromElement(0));
  EXPECT_FALSE(m.ChangeType(0));
  EXPECT_FALSE(m.Duplicate_Element(true, -1));
  EXPECT_FALSE(m.Duplicate_Element(false, -1));
  EXPECT_FALSE(m.MoveElement(-1, 30000, 3));
  // RecalcNormal is called for its effect alone; the comparison below shows that it leaves the
  // record untouched without a selection.
  m.RecalcNormal(0);
  EXPECT_EQ(m.Slot3DZ(0), before);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ModelEdit, MoveNodeStepsTheNodesPageWhateverNodeItIsGiven) {
  model& m = LoadSet({MakeModel(6, {{Tri(1, 2, 3)}})});
  test::FakeEditWindow window;
  window.record = &m.Slot3DZ(0);
  // Node 4 is on the page while MoveNode is handed node 1. The page decides, so Z of node 4 grows
  // by 12.
  window.ShowNode(4);
  const int16_t z = m.Slot3DZ(0).Nodes(4).Z;
  EXPECT_TRUE(m.MoveNode(1, 30002, 12));
  EXPECT_EQ(m.Slot3DZ(0).Nodes(4).Z, z + 12);
  ExpectSound(m.Slot3DZ(0));
}

// ---------------------------------------------------------------------------
// Deleting an element or a piggyback, with the selection.

class ModelDelete : public ModelEdit {
 protected:
  // Elements 0 to 5; element e has e % 4 + 1 faces (element 3 has four,
  // element 4 one, element 5 two). The selectors' change handlers select
  // element x 100 + piggyback, as the Elements page's do.
  model& LoadSix() {
    std::vector<std::vector<Face3DZ>> els;
    for (int e = 0; e < 6; ++e) els.push_back(std::vector<Face3DZ>(static_cast<size_t>(e % 4 + 1), Tri(1, 2, 3)));
    model& m = LoadSet({MakeModel(6, els)});
    // Mirrors the selectors into the selection: element 3 with piggyback 2 gives 302.
    auto select = [this, &m] { m.m_currelem = static_cast<int16_t>(window_.upd_3_elem.Value() * 100 + window_.upd_3_pb.Value()); };
    window_.upd_3_elem.onChange = select;
    window_.upd_3_pb.onChange = select;
    return m;
  }
  // Puts the model and both selectors on the same face, 303 being element 3, piggyback 3. The
  // recorded calls are then cleared, so later checks see just what the deletion did.
  void Select(model& m, int id) {
    m.m_currelem = static_cast<int16_t>(id);
    window_.upd_3_elem.Show(id / 100);
    window_.upd_3_pb.Show(id % 100);
    window_.calls.clear();
  }
  // The values the selectors were given, in order; the refills of tabs 1 and
  // 3 that follow a deletion also set their ranges.
  std::vector<std::string> SelectorValues() const {
    std::vector<std::string> values;
    for (const std::string& call : window_.calls)
      if (call.rfind("value ", 0) == 0) values.push_back(call);
    return values;
  }
  test::FakeEditWindow window_;
};

TEST_F(ModelDelete, DeletingTheLastElementSelectsTheNewLastOne) {
  model& m = LoadSix();
  Select(m, 500);
  ASSERT_TRUE(m.Delete_Element(500));
  EXPECT_EQ(m.Slot3DZ(0).Header.NumElements, 5);
  EXPECT_EQ(m.m_currelem, 400);
  EXPECT_EQ(window_.upd_3_elem.Value(), 4);
  EXPECT_EQ(window_.upd_3_pb.Value(), 0);
  // The order matters to the change handlers: once the element value is set last, they compute 4 *
  // 100 + 0 = 400.
  EXPECT_EQ(SelectorValues(), (std::vector<std::string>{"value upd_3_pb 0", "value upd_3_elem 4"}));
  // Tabs 1 and 3 were refilled: the element selector's range follows the
  // count, the piggyback selector's the new element's faces.
  EXPECT_EQ(window_.calls, (std::vector<std::string>{"value upd_3_pb 0", "value upd_3_elem 4", "max upd_3_elem 4",
                                                     "max upd_4_node 5", "max upd_3_pb 0"}));
  ExpectSound(m.Slot3DZ(0));
}

TEST_F(ModelDelete, DeletingAnotherElementKeepsTheSelectionOnTheElementThatTakesItsPlace) {
  model& m = LoadSix();
  // Element 2 is removed and the later elements move down by one, so id 200 stays valid and the
  // selectors need no new value.
  Select(m, 200);
  ASSERT_TRUE(m.Delete_Element(200));
  EXPECT_EQ(m.m_currelem, 200);
  EXPECT_EQ(m.Slot3DZ(0).Elements(2).FaceCount, 4);  // the former element 3
  EXPECT_TRUE(SelectorValues().empty());
  ExpectSound(m.Slot3DZ(0));
}

TEST_F(ModelDelete, ASelectionPastTheFacesOfTheElementThatTakesThePlaceGoesToItsLastFace) {
  model& m = LoadSix();
  // Piggyback 3 does not exist in an element with one face, so the selection drops to piggyback 0
  // of the same element.
  Select(m, 303);
  ASSERT_TRUE(m.Delete_Element(303));  // the former element 4 has one face
  EXPECT_EQ(m.m_currelem, 300);
  EXPECT_EQ(window_.upd_3_pb.Value(), 0);
  EXPECT_EQ(window_.upd_3_elem.Value(), 3);
}

TEST_F(ModelDelete, DeletingAPiggybackKeepsTheSelectionOnTheFaceThatTakesItsPlace) {
  model& m = LoadSix();
  Select(m, 301);
  ASSERT_TRUE(m.Delete_Piggyback(301));
  // Four faces become three and the former piggyback 2 is now number 1, so id 301 still names a
  // face.
  EXPECT_EQ(m.Slot3DZ(0).Elements(3).FaceCount, 3);
  EXPECT_EQ(m.m_currelem, 301);
  EXPECT_TRUE(SelectorValues().empty());
  // Element 5 has two faces; when the first goes, the second takes number 0 and id 500 holds.
  Select(m, 500);
  ASSERT_TRUE(m.Delete_Piggyback(500));
  EXPECT_EQ(m.m_currelem, 500);
  EXPECT_EQ(m.Slot3DZ(0).Planes(5).D, 1005);
  ExpectSound(m.Slot3DZ(0));
}

TEST_F(ModelDelete, DeletingTheLastPiggybackSelectsTheNewLastFace) {
  model& m = LoadSix();
  // Piggyback 3 is the last of four faces. Afterwards the highest is 2, and the element selector
  // is not written because the element is unchanged.
  Select(m, 303);
  ASSERT_TRUE(m.Delete_Piggyback(303));
  EXPECT_EQ(m.m_currelem, 302);
  EXPECT_EQ(window_.upd_3_pb.Value(), 2);
  EXPECT_EQ(SelectorValues(), std::vector<std::string>{"value upd_3_pb 2"});
  ExpectSound(m.Slot3DZ(0));
}

TEST_F(ModelDelete, TheLastElementOrFaceAndNoSelectionChangeNothing) {
  // One element with one face is the smallest content the deletions leave in place.
  model& m = LoadSet({MakeModel(4, {{Tri(1, 2, 3)}})});
  window_.calls.clear();
  const Model3DZ before = m.Slot3DZ(0);
  m.m_currelem = 0;
  EXPECT_FALSE(m.Delete_Element(0));
  EXPECT_FALSE(m.Delete_Piggyback(0));
  EXPECT_FALSE(m.Delete_Element(-1));
  EXPECT_FALSE(m.Delete_Piggyback(-1));
  EXPECT_EQ(m.Slot3DZ(0), before);
  EXPECT_EQ(m.m_currelem, 0);
  EXPECT_TRUE(SelectorValues().empty());
  // The replacement has no file loaded, so both deletions must refuse on a model without part
  // files too.
  ReplaceTheModel();
  EXPECT_FALSE(TheModel().Delete_Element(0));
  EXPECT_FALSE(TheModel().Delete_Piggyback(0));
}

TEST_F(ModelEdit, AnEditedSetSavesAndLoadsBackAsEdited) {
  model& m = LoadSet({MakeModel(6, {{Tri(1, 2, 3)}, {Tri(0, 4, 5)}}), MakeModel(3, {{Tri(0, 1, 2)}})});
  m.m_currelem = 100;
  // The copy becomes element 2, which is why id 200 is valid below. The selection stays at 100, so
  // the type change and the added corner go to element 1, not to the copy.
  ASSERT_TRUE(m.Duplicate_Element(false, 100));
  ASSERT_TRUE(m.ChangeType(2));
  ASSERT_TRUE(m.AddNodeToElement());
  ASSERT_TRUE(m.MoveElement(200, 30000, 25));
  ASSERT_TRUE(m.AddNode());
  // Taken before saving, so the comparison rests on the edits and not on anything Save may do to
  // the record.
  const Model3DZ edited = m.Slot3DZ(0);
  IncrementalSave = false;
  m.Save("ALL");
  // The streamed text is evaluated only when the assertion fails, so shown[0] is not read from an
  // empty list.
  ASSERT_TRUE(messages_.shown.empty()) << messages_.shown[0].text;
  messages_.answer = [] { return MsgAnswer::Yes; };
  // A fresh model makes the comparison read what is on disk rather than what was still in memory.
  ReplaceTheModel();
  TheModel().Load(folder_ + "/PTSTF.3DZ");
  // Expected values are first put into the form a record has after being read from a file. The
  // three fields copied from the loaded record below are thereby left out of the comparison.
  Model3DZ expected = test::AsReadBack(edited);
  Model3DZ back = TheModel().Slot3DZ(0);
  expected.FileName = back.FileName;
  expected.TexID = back.TexID;
  expected.PointUnit = back.PointUnit;
  EXPECT_EQ(back, expected);
}

}  // namespace
}  // namespace wv
