// The store of one field by its code (Update_Field) and the document's
// UpdateInfo around it: each code changes exactly its field of the record it
// is given, values a field cannot hold and indices outside the record's lists
// are refused whole, and the document stores into the slot being edited.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "edit/mod_3dz_edit.h"
#include "edit/update_field.h"
#include "edit_test_support.h"
#include "model/main_window_hooks.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"

namespace wv {
namespace {

using test::FaceFields;
using test::MakeFace;
using test::MakeModel;

// Element 0: a textured quad on nodes 0..3 with maps, a coloured triangle
// and a line; element 1: a Gouraud triangle; element 2: a hardpoint. Seven
// nodes and two moving parts.
Model3DZ Record() {
  // The cases below rely on this layout: element 0 owns face IDs 0 to 2, element 1 starts at ID
  // 100, and the nodes run from 0 to 6. Changing a value here can turn a store case into one that
  // changes nothing, or bring a refused index into range.
  Model3DZ m = MakeModel(7, {{MakeFace({kTypeTexturedPoly, {0, 1, 2, 3}, {10, 20, 30, 40}, {5, 6, 7, 8}, 0, 0, 3, 4}),
                              MakeFace({kTypeColouredPoly, {4, 5, 6}, {}, {}, 145, 2, 9, 0}),
                              MakeFace({kTypeLine, {1, 2}, {}, {}, 0, 0, 12, 0})},
                             {MakeFace({kTypeGouraudPoly, {0, 2, 4}, {100, 110, 120}, {}, 0, 0, 0, 0})},
                             {MakeFace({kTypeHardpoint, {6}, {}, {}, 0, 0, 25, 0})}});
  // The header counts one part more than the Parts list holds: 3 here for entries 0 and 1. Part
  // index 2 must therefore be refused although it is below NumParts.
  m.Header.NumParts = 3;
  m.Parts.Redim(2);
  m.Parts(0) = Part3DZ{2, 4, 10, 20, 30};
  m.Parts(1) = Part3DZ{1, 1, -5, -6, -7};
  return m;
}

// Takes element and face apart, while Update_Field gets them in one ID: 100 is FaceOf(m, 1, 0) and
// 2 is FaceOf(m, 0, 2). The reference points into the record, so the change functions edit it in
// place.
Face3DZ& FaceOf(Model3DZ& m, int element, int face) { return m.Elements(element).Faces(face); }

// i is the part, plane, node or face ID, depending on the code, and j is the corner. Here -1
// stands for an index the code does not need, so header fields have -1 in both.
struct StoreCase {
  const char* name;
  int32_t field;
  // Text, because Update_Field does the conversion itself; rounding and range limits are part of
  // what the cases check.
  std::string value;
  int16_t i, j;
  std::function<void(Model3DZ&)> change;  // what the store does to the record
};

class StoresExactlyItsField : public ::testing::TestWithParam<StoreCase> {};

// Makes the same change twice, once by the case's own function on a copy and once by Update_Field,
// then compares the whole records. A stray write to another compared field fails the case as
// surely as a missing one.
TEST_P(StoresExactlyItsField, AndNothingElse) {
  const StoreCase& c = GetParam();
  Model3DZ rec = Record();
  // The copy must own its lists. If it shared them with rec, the change would show in both and the
  // next assertion would stop the case.
  Model3DZ expected = rec;
  c.change(expected);
  // Without this guard, a case whose new value is already in Record() would pass even if
  // Update_Field stored nothing.
  ASSERT_NE(expected, rec) << "the case changes nothing";
  EXPECT_TRUE(Update_Field(rec, c.field, c.value, c.i, c.j));
  EXPECT_EQ(rec, expected);
}

// Gives exactly 14 characters, padding or cutting as needed: "ABC" becomes ABC followed by 11
// blanks.
std::string Name14(const char* text) {
  std::string s = text;
  s.resize(14, ' ');
  return s;
}

// Copies just the characters it is given. A shorter name would leave the tail of the old one
// behind, so short names go through Name14 first; a name must not be longer than the 14 places of
// the field.
void SetName(Model3DZ& m, const std::string& name) { std::copy(name.begin(), name.end(), m.Header.TextureName.begin()); }

// The two radius halves pin rounding to the even neighbour: 12.5 gives 12 and 13.5 gives 14, where
// plain rounding up would give 13 for the first. Each case's name becomes part of the test's name,
// so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Codes, StoresExactlyItsField,
    ::testing::Values(
        StoreCase{"RadiusRoundsHalfDown", kFieldRadius, "12.5", -1, -1, [](Model3DZ& m) { m.Header.Radius = 12; }},
        StoreCase{"RadiusRoundsHalfUp", kFieldRadius, "13.5", -1, -1, [](Model3DZ& m) { m.Header.Radius = 14; }},
        StoreCase{"RadiusLowest", kFieldRadius, "-32768", -1, -1, [](Model3DZ& m) { m.Header.Radius = -32768; }},
        StoreCase{"ShortNamePadded", kFieldTextureName, "ABC", -1, -1,
                  [](Model3DZ& m) { SetName(m, Name14("ABC")); }},
        StoreCase{"LongNameCut", kFieldTextureName, "ABCDEFGHIJKLMNOPQRST", -1, -1,
                  [](Model3DZ& m) { SetName(m, "ABCDEFGHIJKLMN"); }},
        StoreCase{"PartCode", kFieldPartCode, "0", 1, -1, [](Model3DZ& m) { m.Parts(1).Code = 0; }},
        StoreCase{"PartNum", kFieldPartNum, "7", 0, -1, [](Model3DZ& m) { m.Parts(0).Num = 7; }},
        StoreCase{"PartX", kFieldPartX, "-300", 1, -1, [](Model3DZ& m) { m.Parts(1).X = -300; }},
        StoreCase{"PartY", kFieldPartY, "32767", 0, -1, [](Model3DZ& m) { m.Parts(0).Y = 32767; }},
        StoreCase{"PartZ", kFieldPartZ, "8", 1, -1, [](Model3DZ& m) { m.Parts(1).Z = 8; }},
        StoreCase{"PlaneNX", kFieldPlaneNX, "-16384", 1, -1, [](Model3DZ& m) { m.Planes(1).NX = -16384; }},
        StoreCase{"PlaneNY", kFieldPlaneNY, "-16384", 2, -1, [](Model3DZ& m) { m.Planes(2).NY = -16384; }},
        StoreCase{"PlaneNZ", kFieldPlaneNZ, "3", 0, -1, [](Model3DZ& m) { m.Planes(0).NZ = 3; }},
        StoreCase{"PlaneD", kFieldPlaneD, "-2147483647", 1, -1, [](Model3DZ& m) { m.Planes(1).D = -2147483647; }},
        StoreCase{"PlaneB", kFieldPlaneB, "-32768", 2, -1, [](Model3DZ& m) { m.Planes(2).B = -32768; }},
        StoreCase{"NodeX", kFieldNodeX, "-32767", 3, -1, [](Model3DZ& m) { m.Nodes(3).X = -32767; }},
        StoreCase{"NodeY", kFieldNodeY, "99", 6, -1, [](Model3DZ& m) { m.Nodes(6).Y = 99; }},
        StoreCase{"NodeZ", kFieldNodeZ, "-1", 0, -1, [](Model3DZ& m) { m.Nodes(0).Z = -1; }},
        StoreCase{"NodePart", kFieldNodeB, "2", 5, -1, [](Model3DZ& m) { m.Nodes(5).B = 2; }},
        // Face IDs: 1 is element 0's face 1, 100 element 1's own face.
        StoreCase{"Action", kFieldAction, "146", 0, -1, [](Model3DZ& m) { FaceOf(m, 0, 0).Action = 146; }},
        StoreCase{"Flag", kFieldFlag, "17", 1, -1, [](Model3DZ& m) { FaceOf(m, 0, 1).Flag = 17; }},
        StoreCase{"CornerNode", kFieldCornerNode, "6", 100, 2, [](Model3DZ& m) { FaceOf(m, 1, 0).NodeIdx(2) = 6; }},
        StoreCase{"XMap", kFieldXMap, "255", 0, 3, [](Model3DZ& m) { FaceOf(m, 0, 0).XMap(3) = 255; }},
        StoreCase{"YMap", kFieldYMap, "0", 0, 1, [](Model3DZ& m) { FaceOf(m, 0, 0).YMap(1) = 0; }},
        StoreCase{"GouraudColour", kFieldXMap, "7", 100, 0, [](Model3DZ& m) { FaceOf(m, 1, 0).XMap(0) = 7; }},
        StoreCase{"Att1", kFieldAtt1, "200", 2, -1, [](Model3DZ& m) { FaceOf(m, 0, 2).Att1 = 200; }},
        StoreCase{"Att2", kFieldAtt2, "1", 0, -1, [](Model3DZ& m) { FaceOf(m, 0, 0).Att2 = 1; }},
        // A type change between polygons only stores the type.
        StoreCase{"PolygonToPolygon", kFieldType, "5", 1, -1, [](Model3DZ& m) { FaceOf(m, 0, 1).Type = 5; }},
        // A line turned into a polygon gets the default triangle.
        StoreCase{"LineToPolygon", kFieldType, "3", 2, -1,
                  [](Model3DZ& m) {
                    // The line has corners 1 and 2. Turning it into a polygon must discard both
                    // for nodes 0, 1 and 2, raise the count to 3 and clear Att1, so this type
                    // change touches four fields.
                    Face3DZ& f = FaceOf(m, 0, 2);
                    f.Type = 3;
                    f.NodeCount = 3;
                    // Four entries are given for three corners; NodeCount covers only the first
                    // three.
                    f.NodeIdx = CornerList{0, 1, 2, 0};
                    f.Att1 = 0;
                  }},
        // The lists the type stores follow a new count.
        StoreCase{"NodeCount", kFieldNodeCount, "5", 0, -1,
                  [](Model3DZ& m) {
                    // Face 0 is textured, so its corner list and both map lists must grow from 4
                    // to 5 together. The expected lists are sized with Redim, so the store must
                    // leave old and new entries just as Redim does.
                    Face3DZ& f = FaceOf(m, 0, 0);
                    f.NodeCount = 5;
                    f.NodeIdx.Redim(5);
                    f.XMap.Redim(5);
                    f.YMap.Redim(5);
                  }}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

// Needs no change function, since the expected result is the record as it was.
struct RefusedCase {
  const char* name;
  int32_t field;
  std::string value;
  int16_t i, j;
};

class RefusesWhole : public ::testing::TestWithParam<RefusedCase> {};

// Checks the return value and the record separately: a store that wrote first and then reported
// failure would pass the first check and fail the second.
TEST_P(RefusesWhole, LeavingTheRecordAsItWas) {
  const RefusedCase& c = GetParam();
  Model3DZ rec = Record();
  const Model3DZ before = rec;
  EXPECT_FALSE(Update_Field(rec, c.field, c.value, c.i, c.j));
  EXPECT_EQ(rec, before);
}

// Many cases sit one step past a limit: 32768 for 16 bits, 256 for a byte, plane 3 of planes 0 to
// 2, corner 4 of corners 0 to 3. Node 7 as a corner fits the byte but not the seven nodes, so it
// tests the lookup and not the range. Face ID 300 means element 3, one past the last.
INSTANTIATE_TEST_SUITE_P(
    Codes, RefusesWhole,
    ::testing::Values(
        // Codes that name nothing.
        RefusedCase{"Code2", 2, "5", 0, 0}, RefusedCase{"Code3", 3, "5", 0, 0}, RefusedCase{"Code4", 4, "5", 0, 0},
        RefusedCase{"Code28", 28, "5", 0, 0}, RefusedCase{"NegativeCode", -1, "5", 0, 0},
        // Values the field cannot hold are never wrapped.
        RefusedCase{"RadiusPast16Bits", kFieldRadius, "32768", -1, -1},
        RefusedCase{"NodePast16Bits", kFieldNodeX, "-32769", 0, -1},
        RefusedCase{"CodePastAByte", kFieldPartCode, "256", 0, -1},
        RefusedCase{"NegativeByte", kFieldAtt1, "-1", 0, -1},
        RefusedCase{"DPast32Bits", kFieldPlaneD, "2147483648", 0, -1},
        RefusedCase{"CornerNodePastAByte", kFieldCornerNode, "256", 0, 0},
        // Indices outside the record's lists (the spare entries included).
        RefusedCase{"PartPastTheParts", kFieldPartX, "1", 2, -1},
        RefusedCase{"NegativePart", kFieldPartX, "1", -1, -1},
        RefusedCase{"PlanePastTheElements", kFieldPlaneNX, "1", 3, -1},
        RefusedCase{"NodePastTheNodes", kFieldNodeY, "1", 7, -1},
        RefusedCase{"FacePastTheFaces", kFieldAtt1, "1", 3, -1},
        RefusedCase{"ElementPastTheElements", kFieldAtt1, "1", 300, -1},
        RefusedCase{"NoFaceSelected", kFieldAtt1, "1", -1, -1},
        RefusedCase{"CornerPastTheCount", kFieldCornerNode, "1", 0, 4},
        RefusedCase{"NegativeCorner", kFieldXMap, "1", 0, -1},
        // A corner names an existing node.
        RefusedCase{"CornerOnNoNode", kFieldCornerNode, "7", 0, 0},
        // A coloured polygon has no map lists; a Gouraud one no Y map.
        RefusedCase{"MapOfAColouredPolygon", kFieldXMap, "1", 1, 0},
        RefusedCase{"YMapOfAGouraudPolygon", kFieldYMap, "1", 100, 0}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Face 2 is already a line, so storing its own type succeeds but must not run the corner reset
// that LineToPolygon expects; corners 1 and 2 have to survive.
TEST(UpdateField, TheFacesCurrentTypeChangesNothing) {
  Model3DZ rec = Record();
  const Model3DZ before = rec;
  EXPECT_TRUE(Update_Field(rec, kFieldType, "1", 2, -1));
  EXPECT_EQ(rec, before);
}

class UpdateFieldInAFullFile : public test::EditTest {};

// The same store succeeds in LineToPolygon, so only the lack of room can refuse it here. Writing
// the type before finding that out would leave a polygon with a line's two corners, hence the
// comparison of the whole record.
TEST_F(UpdateFieldInAFullFile, ATypeWhoseCornersCannotBeResetIsNotStored) {
  // The line's default triangle needs a byte more than the full file has.
  Model3DZ rec = test::Filled(Record(), 0);
  const Model3DZ before = rec;
  EXPECT_FALSE(Update_Field(rec, kFieldType, "3", 2, -1));
  EXPECT_EQ(rec, before);
  // Comparing the full list asks for exactly one box; a missing or repeated message fails.
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{kMsgFileFull});
}

// Counts the texture window's repaints.
class RepaintCounter : public MainWindowHooks {
 public:
  // Installs itself and remembers the hooks it replaced. Nested counters must end in reverse order
  // for the right hooks to come back.
  RepaintCounter() : previous_(SetMainWindowHooks(this)) {}
  ~RepaintCounter() override { SetMainWindowHooks(previous_); }
  // A copy's destructor would put the previous hooks back while the original is still counting.
  RepaintCounter(const RepaintCounter&) = delete;
  RepaintCounter& operator=(const RepaintCounter&) = delete;
  // Keeps the address and not a copy, so a test can tell which record was repainted.
  void Draw_Texture_Map(const Model3DZ& record) override { repainted.push_back(&record); }
  std::vector<const Model3DZ*> repainted;

 private:
  MainWindowHooks* previous_;
};

// Face 0 is textured and so has both maps, while face 1 is coloured and has none; the last store
// is refused for that reason and must leave the count at 2.
TEST(UpdateField, MapStoresRepaintTheTextureWindowAndOtherStoresDoNot) {
  RepaintCounter window;
  Model3DZ rec = Record();
  ASSERT_TRUE(Update_Field(rec, kFieldXMap, "1", 0, 0));
  ASSERT_TRUE(Update_Field(rec, kFieldYMap, "1", 0, 0));
  EXPECT_EQ(window.repainted, (std::vector<const Model3DZ*>{&rec, &rec}));
  ASSERT_TRUE(Update_Field(rec, kFieldCornerNode, "1", 0, 0));
  ASSERT_TRUE(Update_Field(rec, kFieldAtt1, "1", 0, 0));
  EXPECT_EQ(window.repainted.size(), 2u);
  // A refused map store repaints nothing.
  EXPECT_FALSE(Update_Field(rec, kFieldXMap, "1", 1, 0));
  EXPECT_EQ(window.repainted.size(), 2u);
}

// ---------------------------------------------------------------------------
// The document's UpdateInfo.

class UpdateInfoTest : public test::EditTest {
 protected:
  // The document goes first, while what EditTest set up is still in place.
  void TearDown() override {
    ReleaseTheModel();
    EditTest::TearDown();
  }
  // The same record in slots 0, 1 and 2 of a set.
  model& LoadThree() {
    // The last letter of the name decides the slot: F goes to slot 0, A to slot 1 and B to slot 2.
    for (const char* ending : {"F", "A", "B"}) Save_3DZ(Record(), folder_ + "/PTST" + ending + ".3DZ");
    ReplaceTheModel();
    // Only the F file is named; the A and B files beside it come in as its connected models.
    TheModel().Load(folder_ + "/PTSTF.3DZ");
    // Drops the boxes of saving and loading, so a test sees only what it causes itself.
    messages_.shown.clear();
    return TheModel();
  }
};

// The three slots start out equal, so a store into the wrong one shows only by comparing each slot
// with its own snapshot, taken before the store.
TEST_F(UpdateInfoTest, StoresIntoTheSlotBeingEdited) {
  model& m = LoadThree();
  const Model3DZ slot0 = m.Slot3DZ(0);
  const Model3DZ slot1 = m.Slot3DZ(1);
  Model3DZ expected = m.Slot3DZ(2);
  expected.Nodes(4).X = 77;
  m.m_curr3dz = 2;
  EXPECT_TRUE(m.UpdateInfo(kFieldNodeX, "77", 4, -1));
  EXPECT_EQ(m.Slot3DZ(2), expected);
  EXPECT_EQ(m.Slot3DZ(0), slot0);
  EXPECT_EQ(m.Slot3DZ(1), slot1);
}

// Covers a fresh document with nothing loaded and a loaded one whose type is then switched.
TEST_F(UpdateInfoTest, StoresNothingWithoutA3dzModel) {
  ReplaceTheModel();
  EXPECT_FALSE(TheModel().UpdateInfo(kFieldRadius, "5", -1, -1));
  model& m = LoadThree();
  // The slots still hold good records and "5" is a radius that fits, so the refusal can come only
  // from M_Type.
  m.M_Type = kModel3DB;
  const Model3DZ before = m.Slot3DZ(0);
  EXPECT_FALSE(m.UpdateInfo(kFieldRadius, "5", -1, -1));
  EXPECT_EQ(m.Slot3DZ(0), before);
}

}  // namespace
}  // namespace wv
