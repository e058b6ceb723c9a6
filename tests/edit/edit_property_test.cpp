// Random sequences of every editing operation on random part files of our
// own and on our sample and limit-size parts. After each operation the record
// is consistent, a save with the real writer and a read with the real reader
// give back what the format predicts, and an operation that answers false
// has changed nothing at all.
//
// Each sequence comes from one seed. A failure names it; WV_EDIT_SEED=<seed>
// runs that sequence alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/face_id.h"
#include "edit/mod_3dz_edit.h"
#include "edit_test_support.h"
#include "model/record_check.h"
#include "tools/limit_set.h"
#include "tools/sample_aircraft.h"

namespace wv {
namespace {

using Rng = std::mt19937;

int Pick(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
bool Chance(Rng& rng, double p) { return std::bernoulli_distribution(p)(rng); }

// ---------------------------------------------------------------------------
// Random part files, as the reader would give them.

int16_t Coordinate(Rng& rng) {
  // Some near the edges of 16 bits, where moves and scales are refused.
  if (Chance(rng, 0.08)) return static_cast<int16_t>(Chance(rng, 0.5) ? Pick(rng, 32700, 32767) : Pick(rng, -32768, -32700));
  return static_cast<int16_t>(Pick(rng, -3000, 3000));
}

uint8_t RandomType(Rng& rng) {
  const int k = Pick(rng, 0, 19);
  if (k < 2) return kTypeLine;
  if (k < 3) return kTypeHardpoint;
  if (k < 6) return kTypeColouredPoly;
  if (k < 8) return kTypeGouraudPoly;
  if (k < 12) return kTypeTexturedPoly;
  if (k < 14) return kTypeTransparentPoly;
  if (k < 15) return 0;
  if (k < 16) return kTypeNull;
  return static_cast<uint8_t>(Pick(rng, 7, 254));  // stored behind an action code
}

// The faces of a part file use the nodes below `used`: the rest are there
// for the node removals to find.
Face3DZ RandomFace(Rng& rng, int nodes, int used) {
  Face3DZ f;
  f.Type = RandomType(rng);
  if (f.Type >= 7 && f.Type <= 254) f.Action = static_cast<uint8_t>(Pick(rng, 7, 254));
  else if (Chance(rng, 0.3)) f.Action = static_cast<uint8_t>(Pick(rng, 140, 153));
  if (f.Action != 0) f.Flag = static_cast<uint8_t>(Pick(rng, 0, 2));
  const int reachable = std::min({nodes, used, 256});
  int n = Chance(rng, 0.1) ? Pick(rng, 0, 2) : Pick(rng, 3, 12);
  if (reachable == 0) n = 0;
  f.NodeCount = static_cast<uint8_t>(n);
  f.NodeIdx.Redim(n);
  f.XMap.Redim(n);
  f.YMap.Redim(n);
  for (int k = 0; k < n; ++k) {
    f.NodeIdx(k) = static_cast<uint8_t>(Pick(rng, 0, reachable - 1));
    f.XMap(k) = static_cast<uint8_t>(Pick(rng, 0, 255));
    f.YMap(k) = static_cast<uint8_t>(Pick(rng, 0, 255));
  }
  if (reachable == 0 && (f.Type == kTypeLine || f.Type == kTypeHardpoint)) f.Type = kTypeColouredPoly;
  f.Att1 = static_cast<uint8_t>(f.Type == kTypeHardpoint && Chance(rng, 0.5) ? Pick(rng, 25, 30) : Pick(rng, 0, 255));
  f.Att2 = static_cast<uint8_t>(Pick(rng, 0, 255));
  return f;
}

Model3DZ RandomModel(Rng& rng) {
  for (;;) {
    Model3DZ m;
    m.Header.Radius = static_cast<int16_t>(Pick(rng, 0, 5000));
    m.Header.TextureName.fill(' ');
    const int parts = Pick(rng, 0, 3);
    m.Header.NumParts = static_cast<int16_t>(parts + 1);
    m.Parts.Redim(parts);
    for (int k = 0; k < parts; ++k)
      m.Parts(k) = Part3DZ{static_cast<uint8_t>(Pick(rng, 0, 2)), static_cast<uint8_t>(Pick(rng, 0, 7)), Coordinate(rng),
                           Coordinate(rng), Coordinate(rng)};
    const int k = Pick(rng, 0, 19);
    const int nodes = k == 0 ? 0 : k < 3 ? Pick(rng, 1, 3) : k < 16 ? Pick(rng, 4, 60) : Pick(rng, 200, 320);
    m.Header.NumNodes = static_cast<int16_t>(nodes);
    m.Nodes.Redim(nodes);
    for (int i = 0; i < nodes; ++i)
      m.Nodes(i) = Node3DZ{Coordinate(rng), Coordinate(rng), Coordinate(rng), static_cast<int16_t>(Pick(rng, 0, parts))};
    const int used = Chance(rng, 0.5) ? nodes : Pick(rng, std::min(nodes, 3), nodes);
    const int elements = Chance(rng, 0.1) ? 1 : Pick(rng, 2, 30);
    m.Header.NumElements = static_cast<int16_t>(elements);
    m.Planes.Redim(elements);
    m.RSLinks.Redim(elements);
    m.ElemOffset.Redim(elements);
    m.Elements.Redim(elements);
    auto link = [&] { return static_cast<uint8_t>(Chance(rng, 0.3) ? kNoLink : Pick(rng, 0, elements - 1)); };
    m.RSRoot = RSLink{link(), link()};
    for (int e = 0; e < elements; ++e) {
      m.Planes(e) = Plane3DZ{Coordinate(rng), Coordinate(rng), Coordinate(rng), Pick(rng, -100000, 100000), Coordinate(rng)};
      m.RSLinks(e) = RSLink{link(), link()};
      Element3DZ& el = m.Elements(e);
      // Now and then an element at the most faces the IDs tell apart, or
      // one past it (read from a file, its last IDs are the next element's).
      const int k = Pick(rng, 0, 99);
      el.FaceCount = static_cast<int16_t>(k < 3 ? Pick(rng, 97, 100) : k < 4 ? Pick(rng, 101, 104) : Pick(rng, 1, 6));
      el.Faces.Redim(el.FaceCount);
      for (int f = 0; f < el.FaceCount; ++f) el.Faces(f) = RandomFace(rng, nodes, used);
    }
    m = test::AsReadBack(m);
    if (EncodedLength(m) <= kMaxPartFileLength) return m;
  }
}

// ---------------------------------------------------------------------------
// Random operations.

struct Sequence {
  Rng rng;
  Model3DZ rec;
  test::FakeEditWindow& window;
  test::MessageLog& messages;
  std::vector<std::string> log;

  // Mostly a face that exists, sometimes any ID at all.
  int16_t FaceID() {
    if (rec.Header.NumElements > 0 && Chance(rng, 0.9)) {
      const int e = Pick(rng, 0, rec.Header.NumElements - 1);
      const int f = Pick(rng, 0, std::max(rec.Elements(e).FaceCount - 1, 0));
      return static_cast<int16_t>(e * 100 + f);
    }
    return static_cast<int16_t>(Pick(rng, -300, 32767));
  }
  int Corners(int16_t id) {
    const int e = id / 100, f = id % 100;
    if (id < 0 || e >= rec.Header.NumElements || f >= rec.Elements(e).FaceCount) return 3;
    return rec.Elements(e).Faces(f).NodeCount;
  }
  int32_t Axis() { return Chance(rng, 0.9) ? 30000 + Pick(rng, 0, 2) : Pick(rng, 29990, 30010); }
  int16_t Dist() {
    return static_cast<int16_t>(Chance(rng, 0.85) ? Pick(rng, -50, 50) : Pick(rng, -32768, 32767));
  }

  bool Step() {
    const int16_t id = FaceID();
    // The structure edits come up more often than the moves, so that a
    // sequence builds on earlier ones: NULL faces, removed nodes, faces
    // turned into other types.
    constexpr int kWeights[] = {2, 1, 1, 1, 2, 3, 2, 2, 2, 4, 2, 2, 2, 2, 2};
    std::discrete_distribution<int> kind(std::begin(kWeights), std::end(kWeights));
    switch (kind(rng)) {
      case 0: {
        const int32_t axis = Axis();
        const int16_t d = Dist();
        log.push_back("Move_Element_Nodes " + std::to_string(id) + " " + std::to_string(axis) + " " + std::to_string(d));
        return Move_Element_Nodes(rec, id, axis, d);
      }
      case 1: {
        window.ShowNode(Pick(rng, 0, std::max(rec.Header.NumNodes - 1, 0)));
        const int32_t axis = Axis();
        const int16_t d = Dist();
        log.push_back("Nudge_Node_UpDown " + std::to_string(axis) + " " + std::to_string(d));
        if (rec.Header.NumNodes == 0) return false;
        return Nudge_Node_UpDown(rec, 0, axis, d);
      }
      case 2: {
        const int32_t axis = Axis();
        const int16_t d = Dist();
        log.push_back("Move_All_Nodes " + std::to_string(axis) + " " + std::to_string(d));
        return Move_All_Nodes(rec, axis, d);
      }
      case 3: {
        const double factors[] = {0.5, 0.9, 1.0, 1.5, 2.0, -1.0, 0.0, 40.0, 1e9, std::nan("")};
        const double factor = factors[Pick(rng, 0, 9)];
        log.push_back("Rescale_Nodes " + std::to_string(factor));
        return Rescale_Nodes(rec, factor);
      }
      case 4:
        log.push_back("Append_Node");
        return Append_Node(rec);
      case 5: {
        const bool zero = Chance(rng, 0.3);
        const bool yes = Chance(rng, 0.8);
        messages.answer = [yes] { return yes ? MsgAnswer::Yes : MsgAnswer::No; };
        log.push_back(std::string("Remove_Unused_Nodes ") + (zero ? "zero " : "delete ") + (yes ? "Yes" : "No"));
        return Remove_Unused_Nodes(rec, zero);
      }
      case 6: {
        const int n = Corners(id);
        const int16_t a = static_cast<int16_t>(Pick(rng, -1, n)), b = static_cast<int16_t>(Pick(rng, -1, n));
        log.push_back("Swap_Face_Nodes " + std::to_string(id) + " " + std::to_string(a) + " " + std::to_string(b));
        return Swap_Face_Nodes(rec, id, a, b);
      }
      case 7:
        log.push_back("Add_Face_Node " + std::to_string(id));
        return Add_Face_Node(rec, id);
      case 8: {
        const int16_t p = static_cast<int16_t>(Pick(rng, -1, Corners(id) + 2));
        log.push_back("Delete_Face_Node " + std::to_string(id) + " " + std::to_string(p));
        return Delete_Face_Node(rec, id, p);
      }
      case 9: {
        const int16_t row = static_cast<int16_t>(Pick(rng, -2, 8));
        log.push_back("Set_Face_Type " + std::to_string(row) + " " + std::to_string(id));
        return Set_Face_Type(rec, row, id);
      }
      case 10:
        log.push_back("Reset_Face_Nodes " + std::to_string(id / 100) + " " + std::to_string(id % 100));
        return Reset_Face_Nodes(rec, static_cast<int16_t>(id / 100), static_cast<int16_t>(id % 100));
      case 11:
      case 12: {
        const bool toPB = Chance(rng, 0.5);
        log.push_back(std::string("Duplicate_Face ") + (toPB ? "piggyback " : "element ") + std::to_string(id));
        return Duplicate_Face(rec, toPB, id);
      }
      case 13:
        log.push_back("Remove_Element " + std::to_string(id));
        return Remove_Element(rec, id);
      default:
        log.push_back("Remove_Face " + std::to_string(id));
        return Remove_Face(rec, id);
    }
  }
};

// Whether every face's ID decodes to the face's own place, which makes the
// IDs unique. A file whose element holds more than 100 faces breaks it from
// the start; the editing must never break it.
bool IDsNameTheirFaces(const Model3DZ& rec) {
  for (int e = 0; e < rec.Header.NumElements; ++e)
    for (int f = 0; f < rec.Elements(e).FaceCount; ++f) {
      const FaceRef ref = DecodeFaceID(rec.Elements(e).Faces(f).ID);
      if (ref.element != e || ref.face != f) return false;
    }
  return true;
}

class EditSequences : public test::EditTest {
 protected:
  // Runs `steps` random operations on the record; answers false at the
  // first failure.
  bool RunSequence(unsigned seed, Model3DZ start, int steps) {
    test::FakeEditWindow window;
    Sequence run{Rng(seed), std::move(start), window, messages_, {}};
    window.record = &run.rec;
    const std::string rerun = "seed " + std::to_string(seed) + " (WV_EDIT_SEED=" + std::to_string(seed) + ")";
    auto history = [&] {
      std::string all;
      for (const std::string& s : run.log) all += "\n  " + s;
      return all;
    };
    ExpectSound(run.rec);
    if (HasFailure()) {
      ADD_FAILURE() << rerun << ": the starting record";
      return false;
    }
    const bool namedIDs = IDsNameTheirFaces(run.rec);
    for (int k = 0; k < steps; ++k) {
      const Model3DZ before = run.rec;
      const bool done = run.Step();
      if (!done) {
        EXPECT_TRUE(run.rec == before) << "refused, yet changed";
      }
      if (namedIDs) {
        EXPECT_TRUE(IDsNameTheirFaces(run.rec)) << "a face ID names another face";
      }
      ExpectSound(run.rec);
      if (!test::CheckReports::Reports().empty()) ADD_FAILURE() << test::CheckReports::Reports().front();
      if (HasFailure()) {
        ADD_FAILURE() << rerun << ", after:" << history();
        return false;
      }
    }
    return true;
  }

  // The seeds to run: the one named in WV_EDIT_SEED, or `count` from `first`
  // (a quarter of them in an unoptimised build, which runs the sanitizers
  // and the check after every edit; the optimised build runs them all).
  static std::vector<unsigned> Seeds(unsigned first, unsigned count) {
    if (const char* named = std::getenv("WV_EDIT_SEED")) return {static_cast<unsigned>(std::strtoul(named, nullptr, 10))};
#ifndef NDEBUG
    count = (count + 3) / 4;
#endif
    std::vector<unsigned> seeds;
    for (unsigned k = 0; k < count; ++k) seeds.push_back(first + k);
    return seeds;
  }
};

TEST_F(EditSequences, OnRandomPartFiles) {
  for (unsigned seed : Seeds(1000, 150)) {
    Rng rng(seed);
    if (!RunSequence(seed, RandomModel(rng), 40)) return;
  }
}

TEST_F(EditSequences, OnTheSampleAircraft) {
  const SampleAircraft sample = MakeSampleAircraft();
  for (unsigned seed : Seeds(2000, 30)) {
    const Model3DZ& part = seed % 3 == 0 ? sample.main : seed % 3 == 1 ? sample.prop : sample.tanks;
    if (!RunSequence(seed, part, 60)) return;
  }
}

TEST_F(EditSequences, OnPartFilesAtTheLimits) {
  GridPartShape small;
  small.elements = 12;
  small.edgeLine = true;
  small.placements = true;
  // The largest part file of our fixtures (255 elements), a small one, and
  // each filled to a few bytes below the most a file can hold.
  const Model3DZ starts[] = {GridPart(LimitPartShape()), test::Filled(GridPart(LimitPartShape()), 20),
                             GridPart(small), test::Filled(GridPart(small), 20)};
  for (unsigned seed : Seeds(3000, 20))
    if (!RunSequence(seed, starts[seed % 4], 40)) return;
}

}  // namespace
}  // namespace wv
