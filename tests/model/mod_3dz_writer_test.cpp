/*
 * Checks how a Model3DZ is turned back into file bytes, in three layers: Write_Face_Stream for one
 * element, Encode_3DZ for the whole record in memory and Save_3DZ for the file on disk. The
 * helpers build records in the shape the reader leaves, with a spare entry behind each list's
 * items. Results are compared with hand-written bytes, with a file laid out independently by
 * BuildPartFile, or by loading the saved file again. Records that would not read back must make
 * encoding throw, and a failed save must show a message and keep the old file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "base/byte_sink.h"
#include "base/failure.h"
#include "model/mod_3dz_io.h"
#include "mod_3dz_io_test_util.h"
#include "tests/support/child_process.h"
#include "tests/support/small_disk.h"

namespace wv {
namespace {

using testing::BuildPartFile;
using testing::Bytes;
using testing::MessageRecorder;
using testing::PartFileLayout;
using testing::ServicesRecorder;
using testing::TempFolderTest;

std::vector<uint8_t> L(std::initializer_list<int> v) { return std::vector<uint8_t>(v.begin(), v.end()); }

// Adds the trailing 0 that the reader leaves behind the stored corners, so three nodes become a
// list of four entries.
CornerList WithSpare(const std::vector<uint8_t>& v) {
  CornerList l;
  for (uint8_t b : v) l.PushBack(b);
  l.PushBack(0);
  return l;
}

// A face as the reader would hold it: the lists its type stores, each with its spare.
Face3DZ MakeFace(int type, std::vector<uint8_t> nodes, std::vector<uint8_t> xmap = {}, std::vector<uint8_t> ymap = {},
                 int att1 = 0, int att2 = 0, int action = 0, int flag = 0) {
  Face3DZ f;
  f.Type = static_cast<uint8_t>(type);
  f.Action = static_cast<uint8_t>(action);
  f.Flag = static_cast<uint8_t>(flag);
  f.NodeCount = static_cast<uint8_t>(nodes.size());
  f.NodeIdx = WithSpare(nodes);
  // XMap belongs to type 4 and to the textured types, YMap to the textured ones alone. Textured
  // here means any type other than 1 to 4 and 255, so 0, 6 and 200 get both lists.
  if (type == 4 || (type != 1 && type != 2 && type != 3 && type != 255)) f.XMap = WithSpare(xmap);
  if (type != 1 && type != 2 && type != 3 && type != 4 && type != 255) f.YMap = WithSpare(ymap);
  if (type == 255) f.NodeIdx.Clear();
  f.Att1 = static_cast<uint8_t>(att1);
  f.Att2 = static_cast<uint8_t>(att2);
  return f;
}

// The closing default face is the spare and is left out of FaceCount: three faces give four
// entries and a count of 3.
Element3DZ MakeElement(std::vector<Face3DZ> faces) {
  Element3DZ e;
  for (Face3DZ& f : faces) e.Faces.PushBack(f);
  e.Faces.PushBack(Face3DZ{});
  e.FaceCount = static_cast<int16_t>(faces.size());
  return e;
}

// The element of the writer's worked example: a coloured triangle, a NULL
// face, and a textured quad gated by the pilot.
Element3DZ ExampleElement() {
  return MakeElement({MakeFace(3, {1, 2, 3}, {}, {}, 9),
                      MakeFace(255, {}),
                      MakeFace(5, {4, 5, 6, 7}, {10, 11, 12, 13}, {20, 21, 22, 23}, 30, 31, 146, 1)});
}

// The triangle takes 6 bytes, the gated quad 4 + 12 + 2 and the end byte 1, which makes 25; the
// final 0 is a closing byte behind the stream. The NULL face between the two leaves no bytes.
std::vector<uint8_t> ExampleStream() {
  return L({3, 3, 1, 2, 3, 9, 146, 1, 5, 4, 4, 10, 20, 5, 11, 21, 6, 12, 22, 7, 13, 23, 30, 31, 255, 0});
}

// Gives the lists the sizes they have in a loaded record: Parts holds NumParts entries, one above
// the parts given, and the others their count plus a spare. Encoding works the offsets out anew,
// so ElemOffset can stay at 0.
Model3DZ MakeModel(std::vector<Element3DZ> elements, int nodes = 8, std::vector<Part3DZ> parts = {}) {
  Model3DZ m;
  m.Header.Radius = -77;
  m.Header.TextureName = testing::TextureName("p51.tpc");
  m.Header.NumParts = static_cast<int16_t>(parts.size() + 1);
  m.Header.NumNodes = static_cast<int16_t>(nodes);
  m.Header.NumElements = static_cast<int16_t>(elements.size());
  for (const Part3DZ& p : parts) m.Parts.PushBack(p);
  m.Parts.PushBack(Part3DZ{});
  for (int i = 0; i <= static_cast<int>(elements.size()); ++i) {
    m.Planes.PushBack(i < static_cast<int>(elements.size()) ? testing::PlaneOf(i) : Plane3DZ{});
    m.RSLinks.PushBack(i < static_cast<int>(elements.size()) ? testing::LinkOf(i, static_cast<int>(elements.size()))
                                                             : RSLink{});
    m.ElemOffset.PushBack(0);
  }
  for (Element3DZ& e : elements) m.Elements.PushBack(e);
  m.Elements.PushBack(Element3DZ{});
  for (int k = 0; k <= nodes; ++k)
    m.Nodes.PushBack(k < nodes ? Node3DZ{int16_t(k), int16_t(-k), int16_t(k * 7), 0} : Node3DZ{});
  m.RSRoot = RSLink{0, 255};
  return m;
}

// The returned length covers the stream through its 255 but not the 0 written behind it, hence 25
// against 26 bytes.
TEST(WriteFaceStreamTest, WorkedExampleBytesAndLength) {
  ByteSink out;
  EXPECT_EQ(Write_Face_Stream(out, ExampleElement()), 25);
  EXPECT_EQ(out.Bytes(), ExampleStream());
}

TEST(WriteFaceStreamTest, AllNullElementIsTheEndByteAlone) {
  ByteSink out;
  EXPECT_EQ(Write_Face_Stream(out, MakeElement({MakeFace(255, {}), MakeFace(255, {})})), 1);
  EXPECT_EQ(out.Bytes(), L({255, 0}));
}

struct StreamCase {
  const char* name;
  Face3DZ face;
  std::vector<uint8_t> bytes;  // before FF 00
};

class StreamCaseTest : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamCaseTest, FaceBody) {
  ByteSink out;
  int16_t len = Write_Face_Stream(out, MakeElement({GetParam().face}));
  std::vector<uint8_t> want = GetParam().bytes;
  EXPECT_EQ(len, static_cast<int>(want.size()) + 1);
  want.push_back(255);
  want.push_back(0);
  EXPECT_EQ(out.Bytes(), want);
}

// The Gouraud face is given attributes 5 and 6 to show that they are left out of the stream. The
// hardpoint writes its code before its node, the line its colour after the nodes.
INSTANTIATE_TEST_SUITE_P(
    Types, StreamCaseTest,
    ::testing::Values(StreamCase{"LineNodesThenColour", MakeFace(1, {4, 5}, {}, {}, 9), L({1, 4, 5, 9})},
                      StreamCase{"LineWithAction", MakeFace(1, {4, 5}, {}, {}, 9, 0, 140, 1), L({140, 1, 1, 4, 5, 9})},
                      StreamCase{"HardpointCodeThenNode", MakeFace(2, {7}, {}, {}, 26), L({2, 26, 7})},
                      StreamCase{"ColouredPoly", MakeFace(3, {1, 2, 3}, {}, {}, 77), L({3, 3, 1, 2, 3, 77})},
                      StreamCase{"GouraudNoAttribute", MakeFace(4, {1, 2, 3}, {10, 20, 30}, {}, 5, 6),
                                 L({4, 3, 1, 10, 2, 20, 3, 30})},
                      StreamCase{"Transparent", MakeFace(6, {4}, {40}, {41}, 5, 6), L({6, 1, 4, 40, 41, 5, 6})},
                      StreamCase{"TypeZero", MakeFace(0, {3}, {30}, {31}, 1, 2), L({0, 1, 3, 30, 31, 1, 2})},
                      StreamCase{"HighTypeBehindAction", MakeFace(200, {5}, {50}, {51}, 3, 4, 146, 0),
                                 L({146, 0, 200, 1, 5, 50, 51, 3, 4})},
                      StreamCase{"GearGatedGouraud", MakeFace(4, {6}, {60}, {}, 0, 0, 151, 1), L({151, 1, 4, 1, 6, 60})}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

TEST(Encode3DZTest, OffsetsFollowTheStreamsAndTheFileEndsWithFF00) {
  Model3DZ m = MakeModel({ExampleElement(), MakeElement({MakeFace(2, {3}, {}, {}, 25)}), MakeElement({MakeFace(255, {})})},
                         8, {Part3DZ{2, 1, 10, 20, 30}});
  std::vector<uint8_t> b = Encode_3DZ(m);
  // Header 22, one part of 8, three planes of 12, root 2, three links of 2 and eight nodes of 8
  // put the offset table at 138; its three entries put the first stream at 144.
  size_t table = 22 + 8 + 3 * 12 + 2 + 3 * 2 + 8 * 8;
  size_t first = table + 6;
  auto at16 = [&](size_t k) { return static_cast<int16_t>(b[k] | (b[k + 1] << 8)); };
  EXPECT_EQ(at16(table), static_cast<int>(first));
  EXPECT_EQ(at16(table + 2), static_cast<int>(first + 25));
  EXPECT_EQ(at16(table + 4), static_cast<int>(first + 25 + 4));
  // the second stream's first byte overwrites the first stream's 00
  EXPECT_EQ(b[first + 24], 255);
  EXPECT_EQ(b[first + 25], 2);
  // The last stream alone keeps its closing 0, because a following one starts on top of it. That
  // leaves 25 + 4 + 2 bytes after the tables.
  ASSERT_EQ(b.size(), first + 25 + 4 + 2);
  EXPECT_EQ(b[b.size() - 2], 255);
  EXPECT_EQ(b.back(), 0);

  // byte for byte what the layout gives, laid out independently
  PartFileLayout s;
  s.radius = -77;
  s.parts = {Part3DZ{2, 1, 10, 20, 30}};
  for (int k = 0; k < 8; ++k) s.nodes.push_back(Node3DZ{int16_t(k), int16_t(-k), int16_t(k * 7), 0});
  std::vector<uint8_t> s0 = ExampleStream();
  // The builder is given the streams as they should lie in the file, so the 0 that the encoder
  // overwrites has to be removed here; the last stream keeps its own.
  s0.pop_back();
  s.streams = {s0, L({2, 25, 3, 255}), L({255, 0})};
  EXPECT_EQ(b, BuildPartFile(s));
}

// NumParts is 1 when no parts are given, and one record fewer than NumParts is written, so the
// plane follows the header directly.
TEST(Encode3DZTest, SinglePartWritesNoPartRecords) {
  Model3DZ m = MakeModel({MakeElement({MakeFace(255, {})})}, 0);
  std::vector<uint8_t> b = Encode_3DZ(m);
  // header, one plane, root, one link, one offset, FF 00
  ASSERT_EQ(b.size(), 22u + 12 + 2 + 2 + 2 + 2);
  EXPECT_EQ(b[16], 1);
  EXPECT_EQ(b[22], 1);  // the plane's NY follows the header at once
  EXPECT_EQ(b[38], 40);  // the one offset
  EXPECT_EQ(b[40], 255);
}

class SaveTest : public TempFolderTest {
 protected:
  MessageRecorder messages_;
  ServicesRecorder services_;
};

// Loads, saves and loads again; apart from offsets and file name the two records must agree.
// Element 2 mixes faces with and without action codes, among them the types 0, 6 and 200.
TEST_F(SaveTest, ReadWriteReadGivesTheSameRecord) {
  PartFileLayout s;
  s.parts = {Part3DZ{2, 1, 10, 20, 30}, Part3DZ{1, 4, -1, -2, -3}};
  for (int k = 0; k < 12; ++k) s.nodes.push_back(Node3DZ{int16_t(k * 9), int16_t(-k), int16_t(k * 50), int16_t(k % 3)});
  // streams with junk after their end bytes, so that the writer's packed
  // offsets differ from the stored ones
  s.streams = {Bytes().u8(3).u8(3).u8(0).u8(1).u8(2).u8(44).u8(2).u8(26).u8(7).u8(255).u8(99).u8(99).b,
               L({255, 42}),
               Bytes().u8(1).u8(1).u8(2).u8(5).u8(145).u8(1).u8(4).u8(2).u8(3).u8(10).u8(4).u8(20).u8(5).u8(1).u8(6)
                   .u8(7).u8(8).u8(9).u8(10).u8(146).u8(0).u8(3).u8(3).u8(6).u8(7).u8(8).u8(9).u8(148).u8(1).u8(6)
                   .u8(3).u8(9).u8(1).u8(2).u8(10).u8(3).u8(4).u8(11).u8(5).u8(6).u8(7).u8(8).u8(0).u8(1).u8(1).u8(2)
                   .u8(3).u8(4).u8(5).u8(149).u8(2).u8(200).u8(0).u8(1).u8(2).u8(255).b};
  WriteBytes(Path("IN.3DZ"), BuildPartFile(s));
  Model3DZ a = Load_3DZ(Path("IN.3DZ"), 2);
  ASSERT_TRUE(a.Loaded);
  ASSERT_EQ(a.Elements(2).FaceCount, 7);
  EXPECT_TRUE(Save_3DZ(a, Path("OUT.3DZ")));
  EXPECT_TRUE(messages_.texts.empty());
  Model3DZ b = Load_3DZ(Path("OUT.3DZ"), 2);
  ASSERT_TRUE(b.Loaded);
  EXPECT_NE(a.ElemOffset, b.ElemOffset);
  // Element 0 packs to 10 bytes once the two bytes behind its 255 are gone; in the input element 1
  // began 12 bytes on.
  EXPECT_EQ(b.ElemOffset(1), b.ElemOffset(0) + 10);
  b.ElemOffset = a.ElemOffset;
  b.FileName = a.FileName;
  EXPECT_EQ(a, b);
  // and once more: now the bytes themselves are stable
  Save_3DZ(b, Path("OUT2.3DZ"));
  EXPECT_EQ(ReadBytes(Path("OUT.3DZ")), ReadBytes(Path("OUT2.3DZ")));
}

// The quad was face 2 before saving and is face 1 afterwards. Its ID follows the new position, so
// an ID kept from before the save no longer names the same face.
TEST_F(SaveTest, NullFaceAmongFacesIsDroppedAndTheRestMoveUp) {
  Save_3DZ(MakeModel({ExampleElement()}), Path("A.3DZ"));
  Model3DZ r = Load_3DZ(Path("A.3DZ"), 0);
  ASSERT_TRUE(r.Loaded);
  ASSERT_EQ(r.Elements(0).FaceCount, 2);
  EXPECT_EQ(r.Elements(0).Faces(1).Type, 5);
  EXPECT_EQ(r.Elements(0).Faces(1).Action, 146);
  EXPECT_EQ(r.Elements(0).Faces(1).ID, 1);
}

// Two NULL faces become the end byte alone, which reads back as one face, so FaceCount does not
// survive for such an element.
TEST_F(SaveTest, AllNullElementReadsBackAsOneNullFace) {
  Save_3DZ(MakeModel({MakeElement({MakeFace(255, {}), MakeFace(255, {})}), ExampleElement()}), Path("A.3DZ"));
  Model3DZ r = Load_3DZ(Path("A.3DZ"), 0);
  ASSERT_TRUE(r.Loaded);
  EXPECT_EQ(r.Elements(0).FaceCount, 1);
  EXPECT_EQ(r.Elements(0).Faces(0).Type, 255);
  EXPECT_EQ(r.Elements(1).FaceCount, 2);
}

TEST_F(SaveTest, WritingOverALongerFileLeavesNothingOfIt) {
  WriteBytes(Path("A.3DZ"), std::vector<uint8_t>(5000, 0x55));
  Model3DZ m = MakeModel({ExampleElement()});
  EXPECT_TRUE(Save_3DZ(m, Path("A.3DZ")));
  EXPECT_EQ(ReadBytes(Path("A.3DZ")), Encode_3DZ(m));
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(SaveTest, EmptyNameWritesNothingSilently) {
  EXPECT_FALSE(Save_3DZ(MakeModel({ExampleElement()}), ""));
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(SaveTest, UnwritableTargetShowsTheMessage) {
  EXPECT_FALSE(Save_3DZ(MakeModel({ExampleElement()}), Path("no/such/folder/A.3DZ")));
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0], "Error in Save...");
  EXPECT_EQ(messages_.last_icon, MsgIcon::None);
  EXPECT_EQ(messages_.last_title, "Wirevane");
}

struct RefusalCase {
  const char* name;
  std::function<void(Model3DZ&)> spoil;
};

class RefusalTest : public SaveTest, public ::testing::WithParamInterface<RefusalCase> {};

// Encode_3DZ throws for such a record. Save_3DZ turns that into a false result and a message, and
// leaves the existing file byte for byte as it was.
TEST_P(RefusalTest, RecordThatWouldNotReadBackIsRefusedAndTheOldFileKept) {
  std::vector<uint8_t> old(300, 0x5A);
  WriteBytes(Path("A.3DZ"), old);
  Model3DZ m = MakeModel({ExampleElement(), MakeElement({MakeFace(1, {1, 2}, {}, {}, 3)})});
  GetParam().spoil(m);
  EXPECT_THROW(Encode_3DZ(m), Failure);
  EXPECT_FALSE(Save_3DZ(m, Path("A.3DZ")));
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0], "Error in Save...");
  EXPECT_EQ(ReadBytes(Path("A.3DZ")), old);
  // no temporary file is left behind
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 1);
}

Face3DZ& F(Model3DZ& m, int e, int f) { return m.Elements(e).Faces(f); }

// A first byte of 0 to 6 or 255 is read as a type, and 7 to 254 as an action code. So action 6
// would come back as a type, and type 7 without an action as an action. Redim takes the last
// index: Redim(1) leaves two nodes for a triangle, Redim(0) one for a line.
INSTANTIATE_TEST_SUITE_P(
    Records, RefusalTest,
    ::testing::Values(
        RefusalCase{"ActionCodeOne", [](Model3DZ& m) { F(m, 1, 0).Action = 1; }},
        RefusalCase{"ActionCodeSix", [](Model3DZ& m) { F(m, 0, 2).Action = 6; }},
        // a first byte 255 reads back as a NULL face that ends the element
        RefusalCase{"ActionCode255", [](Model3DZ& m) { F(m, 0, 2).Action = 255; }},
        RefusalCase{"TypeSevenWithoutAction", [](Model3DZ& m) { F(m, 0, 0).Type = 7; }},
        RefusalCase{"Type254WithoutAction", [](Model3DZ& m) { F(m, 1, 0).Type = 254; }},
        RefusalCase{"NodeListShorterThanCount", [](Model3DZ& m) { F(m, 0, 0).NodeIdx.Redim(1); }},
        RefusalCase{"XMapShorterThanCount", [](Model3DZ& m) { F(m, 0, 2).XMap.Redim(2); }},
        RefusalCase{"YMapMissing", [](Model3DZ& m) { F(m, 0, 2).YMap.Clear(); }},
        RefusalCase{"GouraudWithoutXMap",
                    [](Model3DZ& m) {
                      F(m, 0, 0).Type = 4;
                      F(m, 0, 0).XMap.Clear();
                    }},
        RefusalCase{"LineWithOneNode", [](Model3DZ& m) { F(m, 1, 0).NodeIdx.Redim(0); }},
        RefusalCase{"FaceCountPastTheList", [](Model3DZ& m) { m.Elements(1).FaceCount = 5; }},
        RefusalCase{"NodeCountPastTheList", [](Model3DZ& m) { m.Header.NumNodes = 20; }},
        RefusalCase{"ElementCountPastTheList", [](Model3DZ& m) { m.Header.NumElements = 4; }},
        RefusalCase{"NegativeNodeCount", [](Model3DZ& m) { m.Header.NumNodes = -2; }},
        RefusalCase{"NegativeElementCount", [](Model3DZ& m) { m.Header.NumElements = -2; }},
        RefusalCase{"NegativePartCount", [](Model3DZ& m) { m.Header.NumParts = -1; }},
        RefusalCase{"TablePast32767",
                    [](Model3DZ& m) {
                      // 4100 nodes of 8 bytes take 32800, so the offset table itself would start
                      // above 32767, the largest value a signed 16-bit offset can hold.
                      m.Nodes.Redim(4100);
                      m.Header.NumNodes = 4100;
                    }},
        RefusalCase{"StreamsPast32767",
                    [](Model3DZ& m) {
                      // 170 textured faces of 64 corners: about 33 KB of streams
                      Element3DZ big;
                      // Each face takes 6 + 64 * 3 = 198 bytes, and 170 of them 33660. The face
                      // count stays under 256, so size is the reason for the refusal.
                      std::vector<uint8_t> c(64, 1);
                      for (int k = 0; k < 170; ++k) big.Faces.PushBack(MakeFace(5, c, c, c, 0, 0, 146, 0));
                      big.Faces.PushBack(Face3DZ{});
                      big.FaceCount = 170;
                      m.Elements(1) = big;
                    }},
        RefusalCase{"MoreFacesThanAReaderTakes",
                    [](Model3DZ& m) {
                      Element3DZ big;
                      // 257 hardpoints of 3 bytes stay far below the size limit; the refusal rests
                      // on the reader stopping at 256 faces.
                      for (int k = 0; k < 257; ++k) big.Faces.PushBack(MakeFace(2, {1}, {}, {}, 25));
                      big.Faces.PushBack(Face3DZ{});
                      big.FaceCount = 257;
                      m.Elements(1) = big;
                    }}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A count of -1 sizes its lists 0..-1 on reading, which is no error: such a
// record was loaded and is written like any other.
struct MinusOneCase {
  const char* name;
  int nodes, elements;
  size_t size;  // header, root, the nodes, the offsets and streams
};

class MinusOneCountTest : public SaveTest, public ::testing::WithParamInterface<MinusOneCase> {};

TEST_P(MinusOneCountTest, IsWrittenAndReadsBack) {
  const MinusOneCase& c = GetParam();
  // MakeModel derives the counts from what it is given, so for -1 the record is built with no
  // nodes or no elements and the header is changed afterwards.
  Model3DZ m = MakeModel(c.elements < 0 ? std::vector<Element3DZ>{} : std::vector<Element3DZ>{ExampleElement()},
                         c.nodes < 0 ? 0 : c.nodes);
  m.Header.NumNodes = static_cast<int16_t>(c.nodes);
  m.Header.NumElements = static_cast<int16_t>(c.elements);
  std::vector<uint8_t> b = Encode_3DZ(m);
  EXPECT_EQ(b.size(), c.size);
  EXPECT_TRUE(Save_3DZ(m, Path("A.3DZ")));
  EXPECT_TRUE(messages_.texts.empty());
  Model3DZ r = Load_3DZ(Path("A.3DZ"), 0);
  EXPECT_TRUE(r.Loaded);
  EXPECT_EQ(r.Header, m.Header);
  EXPECT_EQ(r.RSRoot, m.RSRoot);
  EXPECT_EQ(r.Nodes.size(), static_cast<size_t>(c.nodes + 1));
  EXPECT_EQ(r.Elements.size(), static_cast<size_t>(c.elements + 1));
  EXPECT_EQ(Encode_3DZ(r), b);
}

// With -1 nodes the plane, root, link and offset remain, and the stream adds 25 bytes and its
// closing 0: 66 in all. With -1 elements there is no stream, so nothing is written after the
// nodes, not even FF 00.
INSTANTIATE_TEST_SUITE_P(Counts, MinusOneCountTest,
                         ::testing::Values(MinusOneCase{"Nodes", -1, 1, 22 + 12 + 2 + 2 + 2 + 25 + 1},
                                           MinusOneCase{"Elements", 3, -1, 22 + 2 + 3 * 8},
                                           MinusOneCase{"Both", -1, -1, 22 + 2}),
                         [](const ::testing::TestParamInfo<MinusOneCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(SaveTest, AtTheLimitsTheFileIsStillWritten) {
  // 256 faces in one element and a file that ends just inside 32767 bytes
  Model3DZ m = MakeModel({MakeElement({MakeFace(1, {1, 2}, {}, {}, 3)})});
  Element3DZ big;
  for (int k = 0; k < 256; ++k) big.Faces.PushBack(MakeFace(2, {1}, {}, {}, 30));
  big.Faces.PushBack(Face3DZ{});
  big.FaceCount = 256;
  m.Elements(0) = big;
  std::vector<uint8_t> b = Encode_3DZ(m);
  // The tables and the 256 hardpoints come to 874 bytes here. That leaves room for 3986 more
  // nodes, and the file grows to 32762 bytes, too close to the limit for another node.
  size_t fixed = b.size();
  // grow the node table until the end of the stream sits at 1-based position 32766
  int extra = static_cast<int>((32767 - 1 - fixed) / 8);
  m.Nodes.Redim(m.Header.NumNodes + extra);
  m.Header.NumNodes = static_cast<int16_t>(m.Header.NumNodes + extra);
  b = Encode_3DZ(m);
  EXPECT_LE(b.size(), 32767u);
  EXPECT_GT(b.size(), 32760u);
  EXPECT_TRUE(Save_3DZ(m, Path("BIG.3DZ")));
  Model3DZ r = Load_3DZ(Path("BIG.3DZ"), 0);
  EXPECT_TRUE(r.Loaded);
  EXPECT_EQ(r.Elements(0).FaceCount, 256);
  EXPECT_TRUE(messages_.texts.empty());
}

// A record whose file is about 32 KB: far more than the limits below allow.
Model3DZ LargeModel() {
  Model3DZ m = MakeModel({ExampleElement()});
  m.Nodes.Redim(4000);
  m.Header.NumNodes = 4000;
  return m;
}

// The save runs in a child process under the limit. The old file keeps its
// bytes, no temporary file stays in the folder, the user is told, and the
// program lives on (a signal would have ended it with every open document).
TEST_F(SaveTest, AFileSizeLimitOrAFullDiskShowsTheMessageAndKeepsTheOldFile) {
  const Model3DZ old = MakeModel({ExampleElement()});
  const std::vector<uint8_t> oldBytes = Encode_3DZ(old);
  const Model3DZ large = LargeModel();
  ASSERT_GT(Encode_3DZ(large).size(), 32000u);

  // In the child: the old file, then the save of the large record over it.
  auto saveOver = [&](const std::string& folder) -> std::string {
    const std::string path = folder + "/P51F.3DZ";
    Save_3DZ(old, path);
    // Checks in the child report through the returned text, which the parent compares with an
    // empty string for success. The old file has just 130 bytes, so its save has to succeed under
    // the limit.
    if (ReadBytes(path) != oldBytes) return "the old file could not be written";
    // Drops whatever the first save showed, because the check below expects exactly one message
    // from the second.
    messages_.texts.clear();
    Save_3DZ(large, path);
    if (messages_.texts != std::vector<std::string>{kMsgSaveFailed}) return "not told of the failed save";
    if (ReadBytes(path) != oldBytes) return "the old file lost its bytes";
    std::vector<std::string> entries;
    for (const auto& e : std::filesystem::directory_iterator(folder)) entries.push_back(e.path().filename().string());
    if (entries != std::vector<std::string>{"P51F.3DZ"}) return "a temporary file was left";
    return "";
  };

  EXPECT_EQ(test::RunInChild([&]() -> std::string {
              if (!test::LimitFileSize(8192)) return "no file-size limit";
              return saveOver(dir_.string());
            }),
            "");

  // Made after the first run, because that run expects P51F.3DZ to be the sole entry of dir_.
  std::filesystem::create_directories(dir_ / "disk");
  EXPECT_EQ(test::RunInChild([&]() -> std::string {
              const std::string disk = (dir_ / "disk").string();
              // If the small disk cannot be mounted, the file-size limit stands in. Either one
              // allows 16 KB, enough for the old file and too little for the 32066 bytes of the
              // new one.
              if (!test::MountSmallDisk(disk, 16 * 1024) && !test::LimitFileSize(16 * 1024))
                return "neither a small disk nor a file-size limit";
              return saveOver(disk);
            }),
            "");
}

}  // namespace
}  // namespace wv
