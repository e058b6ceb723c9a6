// The consistency check of a part-file record: the records our fixtures
// build pass it, each kind of break is named, and the length it counts is
// the length the writer makes.

#include "model/record_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/byte_sink.h"
#include "model/mod_3dz_io.h"
#include "tools/limit_set.h"
#include "tools/sample_aircraft.h"

namespace wv {
namespace {

// Gives one problem per line, or an empty string for an empty list. The tests use the result both
// as a failure message and as the text in which an expected fragment is looked up.
std::string Joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  return all;
}

TEST(RecordCheck, TheFixturesAreConsistentAndTheirLengthIsTheWritersLength) {
  const SampleAircraft sample = MakeSampleAircraft();
  GridPartShape small;
  small.elements = 20;
  small.edgeLine = true;
  small.placements = true;
  for (const Model3DZ& rec : {sample.main, sample.prop, sample.tanks, GridPart(small), GridPart(LimitPartShape())}) {
    EXPECT_TRUE(CheckRecord(rec).empty()) << Joined(CheckRecord(rec));
    EXPECT_EQ(EncodedLength(rec), static_cast<long long>(Encode_3DZ(rec).size()));
  }
}

TEST(RecordCheck, AFacesLengthIsWhatTheWriterSpendsOnIt) {
  int checked = 0;
  for (int type = 0; type <= 255; ++type) {
    for (uint8_t action : {uint8_t{0}, uint8_t{140}}) {
      // A type 7..254 can only be stored behind an action code.
      if (action == 0 && type >= 7 && type <= 254) continue;
      for (int count : {0, 1, 3, 7}) {
        Element3DZ element;
        Face3DZ face;
        face.Type = static_cast<uint8_t>(type);
        face.Action = action;
        face.NodeCount = static_cast<uint8_t>(count);
        // Room for the fixed corners of lines and hardpoints too.
        face.NodeIdx.Redim(count + 2);
        face.XMap.Redim(count + 2);
        face.YMap.Redim(count + 2);
        // A second, default face follows the counted one. FaceCount stays at 1, so the writer must
        // spend bytes on the first face alone; if it also wrote the spare entry, the two lengths
        // would differ.
        element.Faces.PushBack(face);
        element.Faces.PushBack(Face3DZ{});
        element.FaceCount = 1;
        ByteSink sink;
        // The stream's length counts the end byte.
        const long long written = Write_Face_Stream(sink, element) - 1;
        EXPECT_EQ(StoredFaceLength(face), written) << "type " << type << ", action " << int{action} << ", "
                                                    << count << " corners";
        ++checked;
      }
    }
  }
  // Proves that the skip above drops just the pairs meant: 256 types with action 140, plus types 0
  // to 6 and 255 with action 0, times 4 corner counts, makes 1056.
  EXPECT_EQ(checked, (256 + 8) * 4);
}

TEST(RecordCheck, EachBreakIsNamed) {
  struct Case {
    const char* what;
    std::function<void(Model3DZ&)> breakIt;
    const char* named;  // a part of the problem's text
  };
  // Redim takes the highest index, not a number of entries: Redim(NumNodes - 1) leaves NumNodes
  // entries and so no spare one. Face IDs count elements in hundreds, which is why face 0 of
  // element 2 must have ID 200.
  const std::vector<Case> cases{
      {"node count", [](Model3DZ& m) { m.Header.NumNodes++; }, "Nodes: "},
      {"missing spare node", [](Model3DZ& m) { m.Nodes.Redim(m.Header.NumNodes - 1); }, "Nodes: "},
      {"negative count", [](Model3DZ& m) { m.Header.NumNodes = -3; }, "negative"},
      {"no parts", [](Model3DZ& m) { m.Header.NumParts = 0; }, "NumParts"},
      {"part list", [](Model3DZ& m) { m.Parts.Redim(m.Header.NumParts); }, "Parts: "},
      {"plane list", [](Model3DZ& m) { m.Planes.Redim(m.Header.NumElements + 1); }, "Planes: "},
      {"link list", [](Model3DZ& m) { m.RSLinks.Redim(m.Header.NumElements - 1); }, "RSLinks: "},
      {"offset list", [](Model3DZ& m) { m.ElemOffset.Redim(m.Header.NumElements - 1); }, "ElemOffset: "},
      {"element list", [](Model3DZ& m) { m.Elements.Redim(m.Header.NumElements - 1); }, "Elements: "},
      {"root link", [](Model3DZ& m) { m.RSRoot.Front = static_cast<uint8_t>(m.Header.NumElements); },
       "the root's front link names element"},
      {"element link", [](Model3DZ& m) { m.RSLinks(1).Back = 254; }, "element 1's back link"},
      {"face count", [](Model3DZ& m) { m.Elements(2).FaceCount = 0; }, "element 2: FaceCount"},
      {"face list", [](Model3DZ& m) { m.Elements(2).Faces.Redim(m.Elements(2).FaceCount + 3); },
       "element 2's Faces"},
      {"face ID", [](Model3DZ& m) { m.Elements(2).Faces(0).ID = 7; }, "element 2, face 0: its ID is 7, not 200"},
      {"corner", [](Model3DZ& m) {
         // With the count set to 100 the valid nodes are 0 to 99. Index 100 does exist in the
         // array, as the spare entry, yet a corner must not name it. Fixing the count also fixes
         // the numbers in the expected text.
         m.Header.NumNodes = 100;
         m.Nodes.Redim(100);
         m.Elements(1).Faces(0).NodeIdx(1) = 100;
       }, "corner 1 names node 100, but the part file has 100 nodes"},
      {"action code", [](Model3DZ& m) { m.Elements(1).Faces(0).Action = 3; }, "action code 3"},
      {"type without action", [](Model3DZ& m) { m.Elements(1).Faces(0).Type = 40; }, "type 40 can only"},
      {"line corners", [](Model3DZ& m) {
         Face3DZ& f = m.Elements(1).Faces(0);
         f.Type = kTypeLine;
         f.NodeCount = 3;
         // The list is sized to 3 corners and a spare, in step with NodeCount, so the problem
         // looked for is the number of corners a line may have and not the length of NodeIdx.
         f.NodeIdx.Redim(3);
       }, "a line with 3 corners"},
      {"map list", [](Model3DZ& m) { m.Elements(1).Faces(0).YMap.Redim(1); }, "YMap has 2 entries"},
      {"file length", [](Model3DZ& m) {
         // Count and list grow together and still agree with each other; what breaks is the total
         // length of the encoded file.
         m.Header.NumNodes = 4100;
         m.Nodes.Redim(4100);
       }, "bytes long"},
  };
  GridPartShape shape;
  shape.elements = 8;
  for (const Case& c : cases) {
    Model3DZ rec = GridPart(shape);
    // A case proves something only if the record was consistent before the break. The record is
    // built anew for each case, so one break can't hide behind another.
    ASSERT_TRUE(CheckRecord(rec).empty());
    c.breakIt(rec);
    const std::string problems = Joined(CheckRecord(rec));
    // Searches for a fragment instead of comparing the whole text, because one break may cause
    // several problems.
    EXPECT_NE(problems.find(c.named), std::string::npos) << c.what << ": " << problems;
  }
}

TEST(RecordCheck, WhatTheFileDoesNotStoreIsNoProblem) {
  GridPartShape shape;
  shape.elements = 4;
  Model3DZ rec = GridPart(shape);
  // A NULL face keeps whatever corners it had; the spare entries hold anything.
  Face3DZ& f = rec.Elements(0).Faces(1);
  f.Type = kTypeNull;
  f.NodeIdx(0) = 250;
  rec.Nodes(rec.Header.NumNodes) = Node3DZ{1, 2, 3, 4};
  rec.RSLinks(rec.Header.NumElements) = RSLink{77, 88};
  rec.Elements(1).Faces(0).Next = 9;
  rec.Elements(1).Faces(0).NodeIdx(4) = 250;  // the spare corner
  EXPECT_TRUE(CheckRecord(rec).empty()) << Joined(CheckRecord(rec));
}

TEST(RecordCheck, ABrokenRecordListsOnlyItsFirstProblems) {
  Model3DZ rec = GridPart(LimitPartShape());
  for (Element3DZ& el : rec.Elements)
    for (Face3DZ& f : el.Faces) f.ID = -5;
  // Equality, not an upper bound: the list must be cut at the limit and must also be filled up to
  // it.
  EXPECT_EQ(CheckRecord(rec).size(), kMaxProblemsListed);
}

}  // namespace
}  // namespace wv
