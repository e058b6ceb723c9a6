/*
 * Checks the sample aircraft twice: as files written by the separate sample program and as the
 * structures built in memory. The first test runs the program, loads its three model files through
 * the reader and compares them with a freshly built sample, then decodes the texture with its own
 * small PCX decoder so that the encoder is not checked against itself. The second test walks the
 * built models for index bounds, face variety and a sound link tree.
 */
#include "tools/sample_aircraft.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "load_back_support.h"
#include "model/mod_3dz_io.h"

namespace wv::test {
namespace {

class SampleTest : public FixtureFolderTest {
 protected:
  SampleTest() : FixtureFolderTest("wv_sample_") {}
};

// Decodes a 24-bit PCX as the format describes it, into 0xRRGGBB pixels.
std::vector<uint32_t> DecodePcx24(const std::vector<uint8_t>& b, int& w, int& h) {
  // Both corners belong to the image, hence the + 1: columns 0 to 255 are 256 pixels wide.
  w = (b.at(8) | b.at(9) << 8) - (b.at(4) | b.at(5) << 8) + 1;
  h = (b.at(10) | b.at(11) << 8) - (b.at(6) | b.at(7) << 8) + 1;
  int bpl = b.at(66) | b.at(67) << 8;
  std::vector<uint8_t> buf(static_cast<size_t>(3 * bpl * h));
  size_t o = 0;
  for (size_t i = 128; i < b.size();) {
    uint8_t v = b[i++];
    int n = 1;
    // A byte with both top bits set is a count: 0xC3 0x10 gives three bytes of 0x10. Other bytes
    // stand for themselves.
    if ((v & 0xC0) == 0xC0) n = v & 0x3F, v = b.at(i++);
    for (int k = 0; k < n; ++k) buf.at(o++) = v;
  }
  // Data running past the planes already throws in at(); this catches data that stops short.
  EXPECT_EQ(o, buf.size());
  std::vector<uint32_t> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      size_t s = static_cast<size_t>(3 * bpl * y);
      // A row is a red, a green and a blue line of bpl bytes, so the three parts of a pixel lie
      // bpl apart.
      px.push_back(static_cast<uint32_t>(buf[s + x]) << 16 | static_cast<uint32_t>(buf[s + bpl + x]) << 8 |
                   buf[s + 2 * bpl + x]);
    }
  return px;
}

TEST_F(SampleTest, MakeSampleWritesASetThatLoadsBack) {
  std::string cmd = std::string(WV_MAKE_SAMPLE) + " " + dir_.string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  SampleAircraft want = MakeSampleAircraft();

  // Must be in place before the loads, because it answers and records their texture requests.
  TextureRequests textures;
  Model3DZ main = Load_3DZ(Path("P51DF.3DZ"), 0);
  Model3DZ prop = Load_3DZ(Path("P51DA.3DZ"), 1);
  Model3DZ tanks = Load_3DZ(Path("P51DB.3DZ"), 2);

  ASSERT_TRUE(main.Loaded);
  ASSERT_TRUE(prop.Loaded);
  ASSERT_TRUE(tanks.Loaded);
  // every file asks for the one texture, which exists
  ASSERT_EQ(textures.paths.size(), 3u);
  for (const std::string& p : textures.paths) EXPECT_EQ(p, Path("P51D.PCX"));

  // the connected files are placed by the main file's hardpoints 25 and 26
  EXPECT_EQ(main.SpecialPts(1), (Node3DZ{0, 1, 92, 0}));
  EXPECT_EQ(main.SpecialPts(2), (Node3DZ{0, -14, 5, 0}));
  // Points the sample does not set must come back as default values, not as leftovers.
  for (int k : {0, 3, 4, 5, 6, 7}) EXPECT_EQ(main.SpecialPts(k), Node3DZ{}) << k;

  // what was read is what was built
  for (auto [got, built] : {std::pair{&main, &want.main}, std::pair{&prop, &want.prop}, std::pair{&tanks, &want.tanks}}) {
    EXPECT_EQ(got->Header, built->Header);
    EXPECT_EQ(got->Parts, built->Parts);
    EXPECT_EQ(got->Planes, built->Planes);
    EXPECT_EQ(got->RSRoot, built->RSRoot);
    EXPECT_EQ(got->RSLinks, built->RSLinks);
    EXPECT_EQ(got->Nodes, built->Nodes);
    EXPECT_EQ(got->Elements, built->Elements);
    EXPECT_EQ(got->SpecialPts, built->SpecialPts);
  }

  int w = 0, h = 0;
  const std::vector<uint8_t> pcx = FileBytes(Path("P51D.PCX"));
  ASSERT_GT(pcx.size(), 128u);
  EXPECT_EQ(pcx[3], 8);
  EXPECT_EQ(pcx[65], 3);
  EXPECT_EQ(DecodePcx24(pcx, w, h), want.texture);
  EXPECT_EQ(w, 256);
  EXPECT_EQ(h, 256);
}

TEST(SampleAircraftTest, HasEveryFaceTypeStateAndStructure) {
  SampleAircraft s = MakeSampleAircraft();
  // Eight characters padded with six spaces. The loads in the test above ask for P51D.PCX, so the
  // extension held here is not the one looked for on disk.
  EXPECT_EQ(std::string(s.main.Header.TextureName.data(), 14), "P51D.TPC      ");
  std::set<int> types, actions;
  std::set<std::pair<int, int>> gates;
  int piggybacks = 0, movingNodes = 0;
  for (const Model3DZ* m : {&s.main, &s.prop, &s.tanks}) {
    ASSERT_LE(m->Header.NumElements, 255);
    ASSERT_LE(m->Header.NumNodes, 256);
    for (int e = 0; e < m->Header.NumElements; ++e) {
      const Element3DZ& el = m->Elements(e);
      // Faces beyond an element's first are the piggybacks: an element with three faces adds two.
      piggybacks += el.FaceCount - 1;
      for (int f = 0; f < el.FaceCount; ++f) {
        const Face3DZ& face = el.Faces(f);
        types.insert(face.Type);
        actions.insert(face.Action);
        if (face.Action != 0) gates.insert({face.Action, face.Flag});
        for (int c = 0; c < face.NodeCount; ++c) EXPECT_LT(face.NodeIdx(c), m->Header.NumNodes);
      }
      const Plane3DZ& p = m->Planes(e);
      EXPECT_TRUE(p.NX != 0 || p.NY != 0 || p.NZ != 0) << "element " << e;
    }
    for (int n = 0; n < m->Header.NumNodes; ++n) {
      EXPECT_LT(m->Nodes(n).B, m->Header.NumParts);
      movingNodes += m->Nodes(n).B != 0;
    }

    // the rendering-sequence links form one tree over all elements
    std::vector<int> seen(static_cast<size_t>(m->Header.NumElements), 0);
    // Depth-first walk from the root's front link; the order of visits does not matter, only that
    // the walk covers the elements once.
    std::vector<int> stack{m->RSRoot.Front};
    EXPECT_EQ(m->RSRoot.Back, kNoLink);
    while (!stack.empty()) {
      int e = stack.back();
      stack.pop_back();
      if (e == kNoLink) continue;
      ASSERT_LT(e, m->Header.NumElements);
      // The count is tested before it is raised, so a second arrival finds 1 and stops the test. A
      // cycle in the links therefore cannot loop forever.
      ASSERT_EQ(seen[static_cast<size_t>(e)]++, 0) << "element " << e << " reached twice";
      stack.push_back(m->RSLinks(e).Front);
      stack.push_back(m->RSLinks(e).Back);
    }
    // A 0 left here is an element that no link leads to.
    for (int v : seen) EXPECT_EQ(v, 1);
  }
  for (int t : {1, 2, 3, 4, 5, 6, 255}) EXPECT_TRUE(types.count(t)) << "type " << t;
  for (auto g : {std::pair{145, 1}, {145, 0}, {146, 0}, {146, 1}, {148, 0}, {148, 1}, {149, 0}, {149, 1}, {151, 1},
                 {151, 0}, {152, 1}, {152, 0}})
    EXPECT_TRUE(gates.count(g)) << g.first << "/" << g.second;
  EXPECT_GT(piggybacks, 10);
  EXPECT_GT(movingNodes, 20);
  EXPECT_GE(s.main.Header.NumParts, 3);
  EXPECT_EQ(s.texture.size(), 256u * 256u);
}

TEST(SampleAircraftTest, WriteFailsForAFolderThatCannotBeMade) {
  // Folders cannot be created under /proc, even by root, so the failure does not depend on who
  // runs the test.
  EXPECT_FALSE(WriteSampleAircraft("/proc/wv_no_such_place/x"));
}

}  // namespace
}  // namespace wv::test
