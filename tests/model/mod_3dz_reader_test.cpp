/*
 * Checks how 3DZ part files are decoded, from one face up to a whole file with its side effects.
 * Face cases feed hand-written bytes through a ByteCursor to Read_3DZ_Face and compare the fields,
 * the lists and the cursor position. The file tests describe a file as a PartFileLayout, write its
 * bytes into a temporary folder and load it with Load_3DZ, while recorders collect the messages
 * shown and the textures requested. Decode_3DZ is held against the same record to separate pure
 * decoding from what loading adds. Project.FileType is global state, so tests that look at it set
 * it first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/byte_cursor.h"
#include "base/failure.h"
#include "base/files.h"
#include "model/mod_3dz_io.h"
#include "model/project_info.h"
#include "mod_3dz_io_test_util.h"

namespace wv {
namespace {

using testing::BuildPartFile;
using testing::Bytes;
using testing::MessageRecorder;
using testing::PartFileLayout;
using testing::RecordingSink;
using testing::ServicesRecorder;
using testing::TempFolderTest;

std::vector<uint8_t> L(std::initializer_list<int> v) { return std::vector<uint8_t>(v.begin(), v.end()); }
std::vector<uint8_t> ListOf(const CornerList& l) { return std::vector<uint8_t>(l.begin(), l.end()); }

// ---- one face ----

struct FaceCase {
  const char* name;
  std::vector<uint8_t> bytes;
  // Action and flag stay 0 when the first byte is itself a type; with an action in front, the type
  // comes third. In 140, 1, 1 the action is 140, the flag 1 and the type 1.
  int action, flag, type, count;
  std::vector<uint8_t> nodes, xmap, ymap;
  int att1, att2, next;
  // The byte kept in next is already consumed, so it counts: 1, 4, 5, 9, 255 ends at 5. A NULL
  // face reads nothing further and reports its own 255, so a first byte of 255 ends at 1.
  long long end;  // cursor position afterwards
};

class ReadFaceTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(ReadFaceTest, DecodesTypeAndBody) {
  const FaceCase& c = GetParam();
  ByteCursor in(c.bytes);
  Face3DZ face;
  Read_3DZ_Face(in, face);
  EXPECT_EQ(face.Action, c.action);
  EXPECT_EQ(face.Flag, c.flag);
  EXPECT_EQ(face.Type, c.type);
  EXPECT_EQ(face.NodeCount, c.count);
  EXPECT_EQ(ListOf(face.NodeIdx), c.nodes);
  EXPECT_EQ(ListOf(face.XMap), c.xmap);
  EXPECT_EQ(ListOf(face.YMap), c.ymap);
  EXPECT_EQ(face.Att1, c.att1);
  EXPECT_EQ(face.Att2, c.att2);
  EXPECT_EQ(face.Next, c.next);
  EXPECT_EQ(in.Position(), c.end);
  // A lone face cannot know its element or its place in it, so the ID stays 0 here. Loading a
  // whole file fills it in, for example 203 for face 3 of element 2.
  EXPECT_EQ(face.ID, 0);
}

// Lists hold one spare trailing entry (0) after the stored corners.
INSTANTIATE_TEST_SUITE_P(
    AllTypes, ReadFaceTest,
    ::testing::Values(
        FaceCase{"Line", L({1, 4, 5, 9, 255}), 0, 0, 1, 2, L({4, 5, 0}), {}, {}, 9, 0, 255, 5},
        FaceCase{"LineWithAction", L({140, 1, 1, 4, 5, 9, 2}), 140, 1, 1, 2, L({4, 5, 0}), {}, {}, 9, 0, 2, 7},
        FaceCase{"HardpointAttributeFirst", L({2, 26, 7, 255}), 0, 0, 2, 1, L({7, 0}), {}, {}, 26, 0, 255, 4},
        FaceCase{"HardpointWithAction", L({145, 0, 2, 25, 3, 255}), 145, 0, 2, 1, L({3, 0}), {}, {}, 25, 0, 255, 6},
        FaceCase{"ColouredPoly", L({3, 3, 1, 2, 3, 77, 255}), 0, 0, 3, 3, L({1, 2, 3, 0}), {}, {}, 77, 0, 255, 7},
        FaceCase{"ColouredPolyWithAction", L({140, 1, 3, 1, 8, 6, 4}), 140, 1, 3, 1, L({8, 0}), {}, {}, 6, 0, 4, 7},
        FaceCase{"GouraudNoAttribute", L({4, 3, 1, 10, 2, 20, 3, 30, 255}), 0, 0, 4, 3, L({1, 2, 3, 0}),
                 L({10, 20, 30, 0}), {}, 0, 0, 255, 9},
        FaceCase{"GouraudWithAction", L({151, 1, 4, 1, 6, 60, 3}), 151, 1, 4, 1, L({6, 0}), L({60, 0}), {}, 0, 0, 3, 7},
        FaceCase{"Textured", L({5, 2, 1, 10, 11, 2, 20, 21, 7, 8, 255}), 0, 0, 5, 2, L({1, 2, 0}), L({10, 20, 0}),
                 L({11, 21, 0}), 7, 8, 255, 11},
        FaceCase{"TexturedWithAction", L({146, 1, 5, 1, 9, 90, 91, 1, 2, 255}), 146, 1, 5, 1, L({9, 0}), L({90, 0}),
                 L({91, 0}), 1, 2, 255, 10},
        FaceCase{"TransparentFirstByteSix", L({6, 1, 4, 40, 41, 5, 6, 1}), 0, 0, 6, 1, L({4, 0}), L({40, 0}),
                 L({41, 0}), 5, 6, 1, 8},
        FaceCase{"TypeZero", L({0, 1, 3, 30, 31, 1, 2, 255}), 0, 0, 0, 1, L({3, 0}), L({30, 0}), L({31, 0}), 1, 2,
                 255, 8},
        FaceCase{"FirstByteSevenIsAction", L({7, 2, 3, 1, 5, 11, 255}), 7, 2, 3, 1, L({5, 0}), {}, {}, 11, 0, 255, 7},
        FaceCase{"HighTypeBehindAction", L({146, 0, 200, 1, 5, 50, 51, 3, 4, 255}), 146, 0, 200, 1, L({5, 0}),
                 L({50, 0}), L({51, 0}), 3, 4, 255, 10},
        FaceCase{"NullTypeBehindAction", L({148, 1, 255}), 148, 1, 255, 0, {}, {}, {}, 0, 0, 255, 3},
        FaceCase{"Null", L({255, 9, 9}), 0, 0, 255, 0, {}, {}, {}, 0, 0, 255, 1},
        FaceCase{"CutShortReadsZeros", L({5, 2, 1}), 0, 0, 5, 2, L({1, 0, 0}), L({0, 0, 0}), L({0, 0, 0}), 0, 0, 0, 11},
        FaceCase{"NothingLeftIsTypeZero", {}, 0, 0, 0, 0, L({0}), L({0}), L({0}), 0, 0, 0, 5}),
    [](const ::testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

// Faces with more corners than a corner list keeps inside itself: the
// entries move to the heap and read exactly as the short ones do.
struct LongFaceCase {
  int type;
  int corners;
};

class ReadLongFaceTest : public ::testing::TestWithParam<LongFaceCase> {};

TEST_P(ReadLongFaceTest, EveryCornerAndTheSpare) {
  const LongFaceCase& c = GetParam();
  // Bytes stored per corner. For type 5 with 16 corners the stream is 2 + 16 * 3 + 2 + 1 = 53
  // bytes, the last one being Next.
  const int width = c.type == 3 ? 1 : c.type == 4 ? 2 : 3;
  std::vector<uint8_t> bytes{static_cast<uint8_t>(c.type), static_cast<uint8_t>(c.corners)};
  std::vector<uint8_t> nodes, xmap, ymap;
  // XMap and YMap get different values, so swapping them would show. Beyond k = 155 the XMap
  // values wrap past 255, and beyond k = 200 the YMap values wrap below 0; stream and expectation
  // share the wrapped bytes.
  for (int k = 0; k < c.corners; ++k) {
    nodes.push_back(static_cast<uint8_t>(k + 1));
    xmap.push_back(static_cast<uint8_t>(100 + k));
    ymap.push_back(static_cast<uint8_t>(200 - k));
    bytes.push_back(nodes.back());
    if (width > 1) bytes.push_back(xmap.back());
    if (width > 2) bytes.push_back(ymap.back());
  }
  if (c.type != 4) bytes.push_back(61);
  if (c.type == 5) bytes.push_back(62);
  bytes.push_back(255);
  ByteCursor in(bytes);
  Face3DZ face;
  Read_3DZ_Face(in, face);
  // The spares are appended after the stream is complete, because they exist in the decoded lists
  // but are not stored bytes.
  nodes.push_back(0);
  xmap.push_back(0);
  ymap.push_back(0);
  EXPECT_EQ(face.NodeCount, c.corners);
  EXPECT_EQ(ListOf(face.NodeIdx), nodes);
  EXPECT_EQ(ListOf(face.XMap), width > 1 ? xmap : std::vector<uint8_t>{});
  EXPECT_EQ(ListOf(face.YMap), width > 2 ? ymap : std::vector<uint8_t>{});
  EXPECT_EQ(face.Att1, c.type == 4 ? 0 : 61);
  EXPECT_EQ(face.Att2, c.type == 5 ? 62 : 0);
  EXPECT_EQ(face.Next, 255);
  EXPECT_EQ(in.Position(), static_cast<long long>(bytes.size()));
  Face3DZ copy = face;
  EXPECT_EQ(copy, face);
}

// The spare adds one entry, so 15 corners fill 16 entries and 16 corners need 17. 255 is the
// largest count the one count byte can express.
INSTANTIATE_TEST_SUITE_P(CornerCounts, ReadLongFaceTest,
                         ::testing::Values(LongFaceCase{3, 15}, LongFaceCase{3, 16}, LongFaceCase{3, 255},
                                           LongFaceCase{4, 16}, LongFaceCase{4, 40}, LongFaceCase{5, 15},
                                           LongFaceCase{5, 16}, LongFaceCase{5, 17}, LongFaceCase{5, 255}),
                         [](const ::testing::TestParamInfo<LongFaceCase>& info) {
                           return "Type" + std::to_string(info.param.type) + "Corners" +
                                  std::to_string(info.param.corners);
                         });

// Reading past the end yields zero bytes but still advances the cursor, which is what lets a
// cut-off file decode to zeros. Moving before byte 0 throws instead.
TEST(ByteCursorTest, PastTheEndIsZeroBeforeTheStartFails) {
  std::vector<uint8_t> b = L({0x34, 0x12});
  ByteCursor in(b);
  EXPECT_EQ(in.Int16(), 0x1234);
  EXPECT_EQ(in.Int32(), 0);
  EXPECT_EQ(in.Position(), 6);
  in.Seek(1);
  EXPECT_EQ(in.Int16(), 0x12);
  in.Seek(0);
  EXPECT_THROW(in.Skip(-1), Failure);
  EXPECT_THROW(in.Seek(-5), Failure);
  std::vector<uint8_t> neg = L({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
  ByteCursor n(neg);
  EXPECT_EQ(n.Int16(), -2);
  EXPECT_EQ(n.Int32(), 0x7FFFFFFF);
}

// ---- whole files ----

class LoadTest : public TempFolderTest {
 protected:
  // Writes the layout as P51DF.3DZ in the test's own folder and loads it from there, so tests can
  // predict FileName, the texture path and the current folder.
  Model3DZ LoadLayout(const PartFileLayout& layout, int16_t slot = 0) {
    WriteBytes(Path("P51DF.3DZ"), BuildPartFile(layout));
    return Load_3DZ(Path("P51DF.3DZ"), slot);
  }
  // Neither recorder is passed to Load_3DZ, yet both receive its calls. googletest builds a new
  // fixture for each test, so nothing carries over from an earlier one.
  MessageRecorder messages_;
  ServicesRecorder services_;
};

// Two part records, nine nodes and three elements with different stream shapes. Other tests start
// from this layout and alter single things, so changing a number here moves offsets and node
// values they rely on.
PartFileLayout ExampleLayout() {
  PartFileLayout s;
  s.parts = {Part3DZ{2, 1, 10, 20, 30}, Part3DZ{0, 3, -10, -20, -30}};
  for (int k = 0; k < 9; ++k) s.nodes.push_back(Node3DZ{int16_t(k * 10), int16_t(-k), int16_t(k * 100), int16_t(k % 3)});
  s.streams = {
      // element 0: a coloured triangle, then a hardpoint piggyback on node 7
      Bytes().u8(3).u8(3).u8(0).u8(1).u8(2).u8(44).u8(2).u8(26).u8(7).u8(255).b,
      // element 1: the end byte alone
      L({255}),
      // element 2: four faces, the last behind the pilot action code
      Bytes().u8(1).u8(1).u8(2).u8(5)                      // line
          .u8(4).u8(2).u8(3).u8(10).u8(4).u8(20)               // Gouraud, two corners
          .u8(5).u8(1).u8(6).u8(7).u8(8).u8(9).u8(10)          // textured, one corner
          .u8(146).u8(0).u8(3).u8(3).u8(6).u8(7).u8(8).u8(9)   // coloured, gated by the pilot
          .u8(255).b,
  };
  return s;
}

TEST_F(LoadTest, ReadsEverySectionAndAssignsFaceIDs) {
  Project.FileType = 0;
  Model3DZ r = LoadLayout(ExampleLayout(), 3);
  EXPECT_TRUE(r.Loaded);
  EXPECT_EQ(r.Slot, 3);
  EXPECT_EQ(r.FileName, Path("P51DF.3DZ"));
  EXPECT_EQ(Project.FileType, 1);
  EXPECT_EQ(r.Header.Radius, 300);
  EXPECT_EQ(std::string(r.Header.TextureName.data(), 14), "p51.tpc       ");
  // The header count is one above the number of stored part records: two parts are written and the
  // header says 3.
  EXPECT_EQ(r.Header.NumParts, 3);
  EXPECT_EQ(r.Header.NumNodes, 9);
  EXPECT_EQ(r.Header.NumElements, 3);

  // every list holds its items and one zero spare
  ASSERT_EQ(r.Parts.size(), 3u);
  EXPECT_EQ(r.Parts(0), (Part3DZ{2, 1, 10, 20, 30}));
  EXPECT_EQ(r.Parts(1), (Part3DZ{0, 3, -10, -20, -30}));
  EXPECT_EQ(r.Parts(2), Part3DZ{});
  ASSERT_EQ(r.Planes.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.Planes(i), testing::PlaneOf(i));
  EXPECT_EQ(r.Planes(3), Plane3DZ{});
  EXPECT_EQ(r.RSRoot, (RSLink{0, 255}));
  ASSERT_EQ(r.RSLinks.size(), 4u);
  EXPECT_EQ(r.RSLinks(0), (RSLink{1, 255}));
  EXPECT_EQ(r.RSLinks(2), (RSLink{255, 255}));
  ASSERT_EQ(r.Nodes.size(), 10u);
  EXPECT_EQ(r.Nodes(8), (Node3DZ{80, -8, 800, 2}));
  EXPECT_EQ(r.Nodes(9), Node3DZ{});
  ASSERT_EQ(r.ElemOffset.size(), 4u);
  // Header 22, two parts of 8 bytes, three planes of 12, the root link 2, three links of 2, nine
  // nodes of 8 and three offsets of 2 add up to 160, the 0-based start of the first stream.
  int first = 22 + 16 + 36 + 2 + 6 + 72 + 6;
  EXPECT_EQ(r.ElemOffset(0), first);
  EXPECT_EQ(r.ElemOffset(1), first + 10);
  EXPECT_EQ(r.ElemOffset(2), first + 11);
  ASSERT_EQ(r.Elements.size(), 4u);

  const Element3DZ& e0 = r.Elements(0);
  EXPECT_EQ(e0.FaceCount, 2);
  ASSERT_EQ(e0.Faces.size(), 3u);
  EXPECT_EQ(e0.Faces(0).ID, 0);
  EXPECT_EQ(e0.Faces(0).Next, 2);
  EXPECT_EQ(e0.Faces(1).ID, 1);
  EXPECT_EQ(e0.Faces(1).Type, 2);
  EXPECT_EQ(e0.Faces(1).Next, 255);
  EXPECT_EQ(e0.Faces(2), Face3DZ{});

  const Element3DZ& e1 = r.Elements(1);
  // The end byte alone still counts as one face of type 255, so FaceCount is 1 and not 0.
  EXPECT_EQ(e1.FaceCount, 1);
  EXPECT_EQ(e1.Faces(0).Type, 255);
  EXPECT_EQ(e1.Faces(0).Next, 255);
  // IDs are 100 times the element number plus the face number, so the first face of element 1 gets
  // 100.
  EXPECT_EQ(e1.Faces(0).ID, 100);
  EXPECT_TRUE(e1.Faces(0).NodeIdx.empty());

  const Element3DZ& e2 = r.Elements(2);
  ASSERT_EQ(e2.FaceCount, 4);
  EXPECT_EQ(e2.Faces(0).Type, 1);
  EXPECT_EQ(e2.Faces(1).Type, 4);
  EXPECT_EQ(e2.Faces(2).Type, 5);
  EXPECT_EQ(e2.Faces(3).Action, 146);
  EXPECT_EQ(e2.Faces(3).Type, 3);
  EXPECT_EQ(e2.Faces(3).ID, 203);
  EXPECT_EQ(r.Elements(3), Element3DZ{});

  EXPECT_EQ(r.SpecialPts.size(), 8u);
  EXPECT_EQ(r.SpecialPts(2), r.Nodes(7));
  EXPECT_EQ(r.PointUnit, 0.125f);
  // The texture name given out by the render services lands in TexID(0). The 42 comes from the
  // recorder, as does the 0.125 above.
  EXPECT_EQ(r.TexID(0), 42);
  EXPECT_TRUE(messages_.texts.empty());
}

// Get_Node splits the ID into element (ID / 100) and face (ID % 100), then follows the corner's
// node index into Nodes. A step that leads nowhere throws Failure instead of returning some node.
TEST_F(LoadTest, GetNodeFollowsTheFaceIDAndCorner) {
  PartFileLayout s = ExampleLayout();
  // element 0 gets five piggybacks so that ID 5 exists
  s.streams[0] = Bytes().u8(1).u8(0).u8(1).u8(9).u8(1).u8(1).u8(2).u8(9).u8(1).u8(2).u8(3).u8(9).u8(1).u8(3).u8(4)
                     .u8(9).u8(1).u8(4).u8(5).u8(9).u8(1).u8(5).u8(6).u8(9).u8(255).b;
  Model3DZ r = LoadLayout(s);
  ASSERT_TRUE(r.Loaded);
  EXPECT_EQ(Get_Node(r, 203, 0), r.Nodes(6));  // element 2, face 3, corner 0 names node 6
  EXPECT_EQ(Get_Node(r, 5, 1), r.Nodes(6));    // element 0, face 5, corner 1
  EXPECT_EQ(Get_Node(r, 5, 0), r.Nodes(5));
  EXPECT_THROW(Get_Node(r, -1, 0), Failure);
  EXPECT_THROW(Get_Node(r, 100, 0), Failure);   // the NULL face has no corners
  EXPECT_THROW(Get_Node(r, 203, 9), Failure);   // past the corner list
  EXPECT_THROW(Get_Node(r, 204, 0), Failure);   // past the face list
  EXPECT_THROW(Get_Node(r, 900, 0), Failure);   // past the element list
  EXPECT_THROW(Get_Node(r, 203, -1), Failure);
}

struct PlacementCase {
  int code;
  int slot;  // -1: no entry changes
};

class PlacementTest : public LoadTest, public ::testing::WithParamInterface<PlacementCase> {};

// One element with a single hardpoint on node 4 is loaded; the named slot must hold that node and
// the other seven entries stay zero. For slot -1 all eight stay zero.
TEST_P(PlacementTest, HardpointCodePlacesItsSlot) {
  PartFileLayout s = ExampleLayout();
  s.streams = {Bytes().u8(2).u8(GetParam().code).u8(4).u8(255).b};
  Model3DZ r = LoadLayout(s);
  ASSERT_TRUE(r.Loaded);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(r.SpecialPts(k), k == GetParam().slot ? r.Nodes(4) : Node3DZ{}) << k;
}

// Codes 25 to 29 go to the entry code - 24, and 10 goes to 6. Code 24 would give entry 0 by that
// rule but changes nothing, as do 30 and 0.
INSTANTIATE_TEST_SUITE_P(Codes, PlacementTest,
                         ::testing::Values(PlacementCase{25, 1}, PlacementCase{26, 2}, PlacementCase{27, 3},
                                           PlacementCase{28, 4}, PlacementCase{29, 5}, PlacementCase{10, 6},
                                           PlacementCase{30, -1}, PlacementCase{0, -1}, PlacementCase{24, -1}));

// Elements are read in order and the last hardpoint for a slot wins: code 25 names node 1 in
// element 0 and node 3 in element 1, so entry 1 ends as node 3.
TEST_F(LoadTest, LaterHardpointOverwritesAlsoAcrossElements) {
  PartFileLayout s = ExampleLayout();
  s.streams = {Bytes().u8(2).u8(25).u8(1).u8(2).u8(27).u8(2).u8(255).b,
               Bytes().u8(2).u8(25).u8(3).u8(145).u8(1).u8(2).u8(30).u8(8).u8(255).b};
  Model3DZ r = LoadLayout(s);
  ASSERT_TRUE(r.Loaded);
  EXPECT_EQ(r.SpecialPts(1), r.Nodes(3));
  EXPECT_EQ(r.SpecialPts(3), r.Nodes(2));
  EXPECT_EQ(r.SpecialPts(0), Node3DZ{});
  EXPECT_EQ(r.SpecialPts(7), Node3DZ{});
}

// Index 200 lies beyond the ten node entries. The record is marked as not loaded, but decoding
// continues, so the coloured face behind the hardpoint is still counted.
TEST_F(LoadTest, HardpointNamingAMissingNodeIsSkippedAndNotLoaded) {
  PartFileLayout s = ExampleLayout();
  s.streams = {Bytes().u8(2).u8(25).u8(200).u8(3).u8(1).u8(1).u8(2).u8(255).b};
  Model3DZ r = LoadLayout(s);
  EXPECT_FALSE(r.Loaded);
  EXPECT_EQ(r.SpecialPts(1), Node3DZ{});
  EXPECT_EQ(r.Elements(0).FaceCount, 2);  // reading went on
}

TEST_F(LoadTest, StreamCutShortStopsOnceAtTheFaceLimit) {
  PartFileLayout s = ExampleLayout();
  // The triangle's third corner, its colour and Next all read as 0. The faces after it are then
  // type 0 without corners, no 255 turns up, and the limit of 256 faces ends the loop.
  s.streams[2] = L({3, 3, 1, 2});  // the file ends inside element 2
  Model3DZ r = LoadLayout(s, 1);
  EXPECT_FALSE(r.Loaded);
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0], "Error in 3DZ file.  Around element number: 2");
  EXPECT_EQ(messages_.last_buttons, MsgButtons::OK);
  EXPECT_EQ(messages_.last_icon, MsgIcon::None);
  EXPECT_EQ(messages_.last_title, "Wirevane");
  EXPECT_EQ(r.Elements(0).FaceCount, 2);
  EXPECT_EQ(r.Elements(2).FaceCount, 256);
  EXPECT_EQ(r.Elements(2).Faces(255).Type, 0);
  // the steps after the reading still ran
  EXPECT_EQ(r.Slot, 1);
  EXPECT_EQ(services_.paths.size(), 1u);
}

TEST_F(LoadTest, OffsetPastTheEndReadsZerosAndStopsThere) {
  PartFileLayout s = ExampleLayout();
  // An empty optional leaves the offset the builder works out. 30000 lies far behind the end of
  // the file, so element 1 reads zeros without meeting a 255.
  s.offsets = {std::nullopt, 30000};
  Model3DZ r = LoadLayout(s);
  EXPECT_FALSE(r.Loaded);
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0], "Error in 3DZ file.  Around element number: 1");
  EXPECT_EQ(r.Elements(2).FaceCount, 0);  // no further elements are read
}

TEST_F(LoadTest, NegativeOffsetIsSkippedAndReadingGoesOn) {
  PartFileLayout s = ExampleLayout();
  // Seeking to -4 fails. That clears Loaded but shows no message, unlike a stream without an end,
  // and element 2 is still read from its own offset.
  s.offsets = {std::nullopt, -4};
  Model3DZ r = LoadLayout(s);
  EXPECT_FALSE(r.Loaded);
  EXPECT_TRUE(messages_.texts.empty());
  // element 1 starts where element 0 ended: on element 1's own end byte
  EXPECT_EQ(r.Elements(1).FaceCount, 1);
  EXPECT_EQ(r.Elements(1).Faces(0).Type, 255);
  EXPECT_EQ(r.Elements(2).FaceCount, 4);
}

struct CountCase {
  const char* name;
  std::optional<int> parts, nodes, elements;
  bool loaded;
  // Parts holds NumParts entries, while Nodes and Elements hold their count plus the spare: counts
  // of 3, 9 and 3 give sizes 3, 10 and 4.
  size_t parts_size, nodes_size, elements_size;
  // A count that reads no records leaves the tables after it shifted, so the
  // element offsets come from other bytes: with this layout element 0's
  // stream then never ends.
  std::vector<std::string> messages;
};

const std::string kNoEndInElement0 = "Error in 3DZ file.  Around element number: 0";

class HeaderCountTest : public LoadTest, public ::testing::WithParamInterface<CountCase> {};

// A header count sizes its list but proves nothing about the records behind it. Loading must end
// with lists of the claimed size, or empty ones for the negative counts tried here, whatever the
// bytes hold.
TEST_P(HeaderCountTest, CountsAreClaims) {
  const CountCase& c = GetParam();
  PartFileLayout s = ExampleLayout();
  s.num_parts = c.parts;
  s.num_nodes = c.nodes;
  s.num_elements = c.elements;
  Model3DZ r = LoadLayout(s);
  EXPECT_EQ(r.Loaded, c.loaded);
  EXPECT_EQ(r.Parts.size(), c.parts_size);
  EXPECT_EQ(r.Nodes.size(), c.nodes_size);
  EXPECT_EQ(r.Elements.size(), c.elements_size);
  EXPECT_EQ(messages_.texts, c.messages);
}

// Zero elements still leave the spare, hence size 1, while -2 leaves none. With 32767 nodes the
// records beyond the end of the file read as zeros, which is no error, so Loaded stays true.
INSTANTIATE_TEST_SUITE_P(
    Header, HeaderCountTest,
    ::testing::Values(CountCase{"NegativeNodes", 3, -5, 3, false, 3, 0, 4, {kNoEndInElement0}},
                      CountCase{"NegativeElements", 3, 9, -2, false, 3, 10, 0, {}},
                      CountCase{"NegativeParts", -1, 9, 3, false, 0, 10, 4, {kNoEndInElement0}},
                      // no part records at all: the tables move, and what is read is garbage but bounded
                      CountCase{"ZeroPartsIsAllowed", 0, 9, 0, true, 0, 10, 1, {}},
                      CountCase{"HugeNodes", 3, 32767, 0, true, 3, 32768, 1, {}},
                      CountCase{"MinimumCounts", -32768, -32768, -32768, false, 0, 0, 0, {}}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// Element 327 gives the face ID 32700, but element 328 would need 32800, above the 16-bit limit of
// 32767. Decoding stops there and marks the record as not loaded.
TEST_F(LoadTest, ElementCountPastTheFaceIDsStopsTheRead) {
  // Radius FF 00: every offset reads 0 and every element a NULL face at byte 0.
  Bytes f;
  f.i16(255).raw(std::vector<uint8_t>(14, ' ')).i16(1).i16(0).i16(32767);
  WriteBytes(Path("P51DF.3DZ"), f.b);
  Model3DZ r = Load_3DZ(Path("P51DF.3DZ"), 0);
  EXPECT_FALSE(r.Loaded);
  EXPECT_EQ(r.Elements.size(), 32768u);
  EXPECT_EQ(r.Elements(327).FaceCount, 1);
  EXPECT_EQ(r.Elements(327).Faces(0).ID, 32700);
  EXPECT_EQ(r.Elements(328).FaceCount, 1);  // read, but its ID does not fit
  EXPECT_EQ(r.Elements(329).FaceCount, 0);
  EXPECT_TRUE(messages_.texts.empty());
}

// Nothing of the usual work is done for such a name: Slot stays 0 despite the 4 passed in,
// FileType is left alone and no texture is requested.
TEST_F(LoadTest, EmptyNameOrMissingFileGiveTheEmptyRecordSilently) {
  Project.FileType = 0;
  for (const std::string& name : {std::string(), Path("NOPE.3DZ")}) {
    Model3DZ r = Load_3DZ(name, 4);
    EXPECT_EQ(r, Model3DZ{});
    EXPECT_FALSE(r.Loaded);
    EXPECT_EQ(r.Slot, 0);
  }
  EXPECT_EQ(Project.FileType, 0);
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_TRUE(services_.paths.empty());
}

// A file that exists but cannot be read: every read fails, while the lists
// are still sized from the all-zero header and the steps after the reading
// still run.
TEST_F(LoadTest, UnreadableFileIsNotLoadedAndTheLaterStepsStillRun) {
  const std::string name = Path("P51DF.3DZ");
  WriteBytes(name, {});
  // One byte above kMaxReadSize makes the read fail, while the file is still found to exist.
  std::filesystem::resize_file(name, static_cast<uintmax_t>(kMaxReadSize) + 1);  // sparse
  Project.FileType = 0;
  Model3DZ r = Load_3DZ(name, 4);
  EXPECT_FALSE(r.Loaded);
  EXPECT_EQ(r.FileName, name);
  EXPECT_EQ(r.Slot, 4);
  EXPECT_EQ(Project.FileType, 1);
  EXPECT_EQ(r.Header, Header3DZ{});
  EXPECT_EQ(r.Parts.size(), 0u);
  EXPECT_EQ(r.Planes.size(), 1u);
  EXPECT_EQ(r.RSLinks.size(), 1u);
  EXPECT_EQ(r.ElemOffset.size(), 1u);
  EXPECT_EQ(r.Elements.size(), 1u);
  EXPECT_EQ(r.Nodes.size(), 1u);
  EXPECT_EQ(r.PointUnit, 0.125f);
  ASSERT_EQ(services_.paths.size(), 1u);
  EXPECT_EQ(services_.paths[0], Folder());
  EXPECT_EQ(services_.ids[0], 4);
  EXPECT_EQ(std::filesystem::current_path(), dir_);
  std::filesystem::remove(name);
}

// The file is stored in lower case and asked for in upper case; FileName takes the spelling found
// on disk, not the one passed in.
TEST_F(LoadTest, FileNameIsMatchedIgnoringCase) {
  WriteBytes(Path("p51df.3dz"), BuildPartFile(ExampleLayout()));
  Model3DZ r = Load_3DZ(Path("P51DF.3DZ"), 0);
  EXPECT_TRUE(r.Loaded);
  EXPECT_EQ(r.FileName, Path("p51df.3dz"));
}

TEST_F(LoadTest, TextureIsRequestedForTheSlotAndTheFolderBecomesCurrent) {
  WriteBytes(Path("P51.PCX"), L({0}));
  Model3DZ r = LoadLayout(ExampleLayout(), 5);
  ASSERT_EQ(services_.paths.size(), 1u);
  EXPECT_EQ(services_.paths[0], Path("P51.PCX"));
  EXPECT_EQ(services_.ids[0], 5);
  EXPECT_EQ(std::filesystem::current_path(), dir_);
}

// A refused texture does not undo the decoding: Loaded stays true and TexID(0) still takes the
// name handed back with the refusal.
TEST_F(LoadTest, TextureFailureShowsTheMessageAndTheRecordStaysLoaded) {
  services_.answer = false;
  services_.texture_name = 7;
  Model3DZ r = LoadLayout(ExampleLayout());
  EXPECT_TRUE(r.Loaded);
  EXPECT_EQ(r.TexID(0), 7);
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0], "Cannot load texture. Must be a PCX file!");
  EXPECT_EQ(messages_.last_icon, MsgIcon::None);
  EXPECT_EQ(messages_.last_title, "Wirevane");
}

TEST_F(LoadTest, WithoutRenderServicesTheTextureFailsAndThePointUnitIsZero) {
  // SetModelServices hands back the previous services. They are put back right after the load,
  // before an assertion can leave the test early.
  ModelServices* saved = SetModelServices(nullptr);
  Model3DZ r = LoadLayout(ExampleLayout());
  SetModelServices(saved);
  EXPECT_TRUE(r.Loaded);
  EXPECT_EQ(r.PointUnit, 0.0f);
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0], "Cannot load texture. Must be a PCX file!");
}

// ---- decoding bytes in memory ----

TEST_F(LoadTest, DecodeGivesTheFileRecordAndTouchesNothingElse) {
  const std::vector<uint8_t> bytes = BuildPartFile(ExampleLayout());
  const std::filesystem::path cwd = std::filesystem::current_path();
  Project.FileType = 0;
  RecordingSink own;
  const Model3DZ decoded = Decode_3DZ(bytes, &own);
  EXPECT_TRUE(decoded.Loaded);
  EXPECT_EQ(Project.FileType, 0);
  EXPECT_EQ(std::filesystem::current_path(), cwd);
  EXPECT_TRUE(services_.paths.empty());
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_TRUE(own.texts.empty());
  // What the file-level reader adds is all the difference.
  EXPECT_EQ(decoded.Slot, 0);
  EXPECT_EQ(decoded.FileName, "");
  EXPECT_EQ(decoded.PointUnit, 0.0f);
  EXPECT_EQ(decoded.TexID(0), 0);
  Model3DZ loaded = LoadLayout(ExampleLayout(), 3);
  // Slot, FileName, PointUnit and TexID(0) are set by the file-level step. With these four cleared
  // the rest of the record must match.
  loaded.Slot = 0;
  loaded.FileName.clear();
  loaded.PointUnit = 0;
  loaded.TexID(0) = 0;
  EXPECT_EQ(decoded, loaded);
}

TEST_F(LoadTest, DecodeGivesItsMessageToTheCallersSinkOnly) {
  PartFileLayout s = ExampleLayout();
  s.streams[2] = L({3, 3, 1, 2});  // the file ends inside element 2
  const std::vector<uint8_t> bytes = BuildPartFile(s);
  RecordingSink own;
  const Model3DZ r = Decode_3DZ(bytes, &own);
  EXPECT_FALSE(r.Loaded);
  EXPECT_EQ(r.Elements(2).FaceCount, 256);
  EXPECT_EQ(own.texts, std::vector<std::string>{"Error in 3DZ file.  Around element number: 2"});
  EXPECT_EQ(own.last_buttons, MsgButtons::OK);
  EXPECT_EQ(own.last_icon, MsgIcon::None);
  EXPECT_EQ(own.last_title, "Wirevane");
  EXPECT_TRUE(messages_.texts.empty());
  // Without a sink the message goes nowhere; the record is the same.
  EXPECT_EQ(Decode_3DZ(bytes), r);
  EXPECT_TRUE(messages_.texts.empty());
}

// An empty buffer is decoded like a header of zeros and counts as loaded. A file whose read fails
// ends with the same list sizes but with Loaded false.
TEST(DecodeTest, NoBytesReadAsAnAllZeroHeader) {
  const Model3DZ r = Decode_3DZ({});
  EXPECT_TRUE(r.Loaded);
  EXPECT_EQ(r.Header, Header3DZ{});
  EXPECT_EQ(r.Parts.size(), 0u);
  EXPECT_EQ(r.Elements.size(), 1u);
  EXPECT_EQ(r.Nodes.size(), 1u);
}

// ---- face layouts ----

TEST(FaceLayoutTest, BodySizesOfEveryType) {
  for (int type = 0; type < 256; ++type) {
    SCOPED_TRACE(type);
    const FaceLayout& layout = FaceLayoutOf(static_cast<uint8_t>(type));
    // Four corners serve as a sample where the stream holds a count; otherwise the type fixes the
    // number. Type 5 then gives 3 + 3 * 4 = 15 bytes and type 4 gives 1 + 2 * 4 = 9, without the
    // type byte itself.
    const long long corners = layout.countByte ? 4 : layout.fixedCorners;
    long long expected = 3 + 3 * corners;  // count, corners of node, XMap and YMap, Att1, Att2
    if (type == 1) expected = 3;           // node, node, Att1
    if (type == 2) expected = 2;           // Att1, node
    if (type == 3) expected = 2 + corners;
    if (type == 4) expected = 1 + 2 * corners;
    if (type == 255) expected = 0;
    EXPECT_EQ(layout.BodyBytes(corners), expected);
    EXPECT_EQ(layout.endsElement, type == 255);
    EXPECT_EQ(layout.countByte, type != 1 && type != 2 && type != 255);
  }
}

// ---- texture paths ----

struct TexturePathCase {
  const char* name;
  std::string model;    // relative to the test folder
  std::string stored;   // up to 14 characters, padded with blanks
  std::string on_disk;  // a file created in the model's folder, or empty
  std::string expected; // relative to the test folder
};

class TexturePathTest : public TempFolderTest, public ::testing::WithParamInterface<TexturePathCase> {};

// The folder keeps its spelling, the file name is upper-cased and .TPC becomes .PCX. If a file
// differing only in case exists, its spelling on disk is returned instead.
TEST_P(TexturePathTest, FolderAsGivenNameUpperCasedTpcMadePcx) {
  const TexturePathCase& c = GetParam();
  std::filesystem::create_directories(dir_ / "Models" / "MixedCase");
  if (!c.on_disk.empty()) WriteBytes(Path("Models/MixedCase/" + c.on_disk), L({0}));
  Header3DZ h;
  h.TextureName = testing::TextureName(c.stored);
  EXPECT_EQ(TexturePathFor(Path(c.model), h), Path(c.expected));
}

// The stored name a.tpcx.tpc shows that .TPC is replaced wherever it occurs, giving A.PCXX.PCX.
// The name abcdefghij.tpc fills all 14 characters, so no padding marks its end.
INSTANTIATE_TEST_SUITE_P(
    Names, TexturePathTest,
    ::testing::Values(
        TexturePathCase{"MissingFileKeepsTheBuiltPath", "Models/MixedCase/p51df.3dz", "p51.tpc", "",
                        "Models/MixedCase/P51.PCX"},
        TexturePathCase{"ExactFile", "Models/MixedCase/p51df.3dz", "p51.tpc", "P51.PCX", "Models/MixedCase/P51.PCX"},
        TexturePathCase{"LowerCaseFileOnDisk", "Models/MixedCase/p51df.3dz", "p51.tpc", "p51.pcx",
                        "Models/MixedCase/p51.pcx"},
        TexturePathCase{"MixedCaseFileOnDisk", "Models/MixedCase/p51df.3dz", "P51d.Tpc", "P51d.pcx",
                        "Models/MixedCase/P51d.pcx"},
        TexturePathCase{"PcxStaysPcx", "Models/MixedCase/x.3dz", "camo.pcx", "", "Models/MixedCase/CAMO.PCX"},
        TexturePathCase{"OnlyTheExtensionFormChanges", "Models/MixedCase/x.3dz", "a.tpcx.tpc", "",
                        "Models/MixedCase/A.PCXX.PCX"},
        TexturePathCase{"FullFourteenCharacters", "Models/MixedCase/x.3dz", "abcdefghij.tpc", "",
                        "Models/MixedCase/ABCDEFGHIJ.PCX"}),
    [](const ::testing::TestParamInfo<TexturePathCase>& info) { return std::string(info.param.name); });

// Without a matching file the built path is returned, so these folders need not exist. A backslash
// counts as a folder separator and is kept as written.
TEST(TexturePathForTest, PaddingTrimmedAndBackslashFolderKept) {
  Header3DZ h;
  h.TextureName = testing::TextureName("p51.tpc");
  EXPECT_EQ(TexturePathFor("C:\\MODELS\\p51df.3dz", h), "C:\\MODELS\\P51.PCX");
  EXPECT_EQ(TexturePathFor("/no/such/Folder/p51df.3dz", h), "/no/such/Folder/P51.PCX");
  // a name without any folder asks for the texture name alone
  EXPECT_EQ(TexturePathFor("wv_no_such_model.3dz", h), "P51.PCX");
  // NUL padding, and anything after a NUL, is no part of the name
  h.TextureName = {'p', '5', '1', '.', 't', 'p', 'c', '\0', 'x', 'y', '\0', '\0', '\0', '\0'};
  EXPECT_EQ(TexturePathFor("/m/a.3dz", h), "/m/P51.PCX");
}

}  // namespace
}  // namespace wv
