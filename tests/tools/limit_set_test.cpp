/*
 * Writes a set of model files filled close to the format's limits, loads them again and compares
 * each with the same model built in memory. A second test checks the builder on its own, for small
 * shapes and for the limit shape. The last one runs the command line tool that writes the set. The
 * file tests work inside the folder in dir_, and Path names files in it.
 */
#include "tools/limit_set.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "load_back_support.h"
#include "model/mod_3dz_io.h"

namespace wv::test {
namespace {

namespace fs = std::filesystem;

class LimitSetTest : public FixtureFolderTest {
 protected:
  LimitSetTest() : FixtureFolderTest("wv_limit_set_") {}
};

TEST_F(LimitSetTest, SevenFilesAtTheLimitsReadBackAsBuilt) {
  ASSERT_TRUE(WriteLimitSet(dir_.string()));
  // Must exist before the first load: it is not handed to Load_3DZ, yet holds one requested
  // texture path per file after the loop.
  TextureRequests textures;
  for (size_t k = 0; k < kSetEndings.size(); ++k) {
    const std::string file = Path(std::string("P51") + kSetEndings[k] + ".3DZ");
    // Near the 32766 bytes a part file can address, and within them.
    const auto size = fs::file_size(file);
    EXPECT_GT(size, 31000u) << file;
    EXPECT_LE(size, 32766u) << file;

    const Model3DZ got = Load_3DZ(file, static_cast<int16_t>(k));
    ASSERT_TRUE(got.Loaded) << file;
    GridPartShape shape = LimitPartShape();
    // Only the first file carries placements, so the model built for comparison must differ from
    // the others in the same way.
    shape.placements = k == 0;
    const Model3DZ built = GridPart(shape);
    EXPECT_EQ(got.Header, built.Header) << file;
    EXPECT_EQ(got.Header.NumElements, 255);
    EXPECT_EQ(got.Header.NumNodes, 256);
    EXPECT_EQ(got.Parts, built.Parts);
    EXPECT_EQ(got.Planes, built.Planes);
    EXPECT_EQ(got.RSRoot, built.RSRoot);
    EXPECT_EQ(got.RSLinks, built.RSLinks);
    EXPECT_EQ(got.Nodes, built.Nodes);
    EXPECT_EQ(got.Elements, built.Elements) << file;

    // The main file places the six connected parts on grid corners and edges.
    for (int slot = 1; slot <= 6; ++slot) {
      // An unused slot equals a default Node3DZ. The first file must fill all six, and the other
      // files none.
      if (k == 0) EXPECT_NE(got.SpecialPts(slot), Node3DZ{}) << slot;
      else EXPECT_EQ(got.SpecialPts(slot), Node3DZ{}) << slot;
    }
  }
  // All files name the same texture, and it is requested once for each of them, without merging
  // the repeats.
  ASSERT_EQ(textures.paths.size(), kSetEndings.size());
  for (const std::string& p : textures.paths) EXPECT_EQ(p, Path(kLimitTexture));

  const std::vector<uint8_t> pcx = FileBytes(Path(kLimitTexture));
  // A PCX header is 128 bytes long, so anything beyond that is image data. The check also guards
  // the reads below.
  ASSERT_GT(pcx.size(), 128u);
  EXPECT_EQ(pcx[0], 10);
  EXPECT_EQ(pcx[65], 3);
  // The largest x and y are stored as 16-bit numbers with the low byte first, so 255 is the bytes
  // 255 and 0.
  EXPECT_EQ(pcx[8] | pcx[9] << 8, 255);
  EXPECT_EQ(pcx[10] | pcx[11] << 8, 255);
}

TEST(GridPartTest, ShapeDecidesTheFacesOfEachElement) {
  struct Case {
    GridPartShape shape;
    int firstFaces, lastFaces;
  };
  GridPartShape small;
  small.elements = 12;
  GridPartShape placed = LimitPartShape();
  placed.placements = true;
  // The last two cases differ in placements alone: these give the first element one more face, 8
  // instead of 7, and leave the last element at 7.
  for (const Case& c : {Case{GridPartShape{}, 2, 2}, Case{small, 2, 2}, Case{LimitPartShape(), 7, 7},
                        Case{placed, 8, 7}}) {
    const Model3DZ m = GridPart(c.shape);
    ASSERT_EQ(m.Header.NumElements, c.shape.elements);
    EXPECT_EQ(m.Elements(0).FaceCount, c.firstFaces);
    EXPECT_EQ(m.Elements(c.shape.elements - 1).FaceCount, c.lastFaces);
    for (int e = 0; e < c.shape.elements; ++e) {
      const Element3DZ& el = m.Elements(e);
      // The used faces are 0 to FaceCount - 1, and the array keeps one more behind them. The last
      // used face ends the chain with kTypeNull.
      ASSERT_EQ(el.Faces.UBound(), el.FaceCount);  // the spare face
      EXPECT_EQ(el.Faces(el.FaceCount - 1).Next, kTypeNull);
      for (int f = 0; f < el.FaceCount; ++f) {
        // Face 2 of element 3 has the ID 302. The IDs stay distinct as long as an element has
        // fewer than 100 faces.
        EXPECT_EQ(el.Faces(f).ID, e * 100 + f);
        for (int n = 0; n < el.Faces(f).NodeCount; ++n) EXPECT_LT(el.Faces(f).NodeIdx(n), 256);
      }
    }
  }
}

TEST_F(LimitSetTest, MakeLimitSetWritesTheSetAndRefusesAMissingFolderArgument) {
  const std::string tool = WV_MAKE_LIMIT_SET;
  // Run without a folder, the tool must report failure through its exit status. Its output is
  // discarded, as an error message is expected here.
  EXPECT_NE(std::system((tool + " > /dev/null 2>&1").c_str()), 0);
  ASSERT_EQ(std::system((tool + " " + dir_.string() + " > /dev/null").c_str()), 0);
  for (const char* ending : kSetEndings) EXPECT_TRUE(fs::exists(Path(std::string("P51") + ending + ".3DZ"))) << ending;
  EXPECT_TRUE(fs::exists(Path(kLimitTexture)));
}

}  // namespace
}  // namespace wv::test
