// Textures from PCX files on a real context: the holder keeps the picture,
// the upload is bottom-up RGB at the image's own size, every width reads
// back exactly.

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "base/failure.h"
#include "gl_test_host.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "model/model_services.h"
#include "render/ogl_graphics.h"
#include "render/picture_holders.h"
#include "render_test_util.h"
#include "tests/support/peak_memory.h"
#include "tools/limit_set.h"
#include "tools/pcx_encode.h"

namespace wv {
namespace {

using test::MessageRecorder;

// Holders that count the loader's notices.
class CountingHolders : public MemoryPictureHolders {
 public:
  // Keeps repeated ids and their order, so a test can check that a load gave exactly one notice
  // and for which holder.
  void Changed(int id) override { changed.push_back(id); }
  std::vector<int> changed;
};

class TextureTest : public testing::Test {
 protected:
  void SetUp() override {
    // The context is shared by the tests and started only by the first one that finds none. It is
    // made current again before each test, as the GL calls act on whichever context is current.
    if (!OGL.Context()) {
      ASSERT_TRUE(test::StartContext());
    }
    ASSERT_TRUE(OGL.MakeCurrent());
    old_ = SetPictureHolders(&holders_);
  }
  // The former holders must go back before the fixture dies, or the global pointer would be left
  // pointing at the destroyed holders_.
  void TearDown() override { SetPictureHolders(old_); }

  CountingHolders holders_;
  test::TempFolder dir_;

 private:
  PictureHolders* old_ = nullptr;
};

// The bytes are packed without gaps, three to a pixel, with the texture's first row first, which
// is the bottom row of the image.
struct TexImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

// Leaves the texture bound on return, so parameter queries that follow a call apply to this
// texture.
TexImage ReadTexture(int32_t name) {
  TexImage t;
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &t.width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &t.height);
  t.rgb.assign(static_cast<size_t>(t.width) * t.height * 3, 0);
  GLint pack = 4;
  glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
  // With an alignment of 4, GL would pad rows: a row of 5 RGB pixels is 15 bytes but would be
  // written as 16, and the tightly sized buffer would overflow. The old value is put back
  // afterwards.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (!t.rgb.empty()) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, t.rgb.data());
  glPixelStorei(GL_PACK_ALIGNMENT, pack);
  return t;
}

// Texture row 0 is the image's bottom row.
void ExpectTextureIsImage(const TexImage& t, const QImage& image) {
  // The sizes must agree before the loop, because the index into the texture bytes is worked out
  // from the image's width and height.
  ASSERT_EQ(t.width, image.width());
  ASSERT_EQ(t.height, image.height());
  int wrong = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Turns the row over: in a 4 by 4 image, pixel (1, 0) is found in texture row 3, at byte (3
      // * 4 + 1) * 3 = 39.
      const uint8_t* p = &t.rgb[(static_cast<size_t>(image.height() - 1 - y) * image.width() + x) * 3];
      QRgb c = image.pixel(x, y);
      if (p[0] != qRed(c) || p[1] != qGreen(c) || p[2] != qBlue(c)) {
        // Only the first three wrong pixels are named, so a picture that is wrong throughout does
        // not flood the log; the count at the end gives the total.
        if (++wrong <= 3) ADD_FAILURE() << "pixel " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(TextureTest, TwentyFourBitImageBecomesABottomUpRgbTextureWithLinearFilters) {
  const QImage image = test::PatternImage(256, 256);
  std::vector<uint32_t> rgb;
  for (int y = 0; y < 256; ++y) {
    // The encoder gets the pixels row by row from the top as 0xRRGGBB, so the alpha byte that
    // QImage puts on top is masked off.
    for (int x = 0; x < 256; ++x) rgb.push_back(image.pixel(x, y) & 0xFFFFFF);
  }
  std::string path = dir_.Write("t.pcx", EncodePcx24(256, 256, rgb));
  int32_t name = 0;
  ASSERT_TRUE(OGL.LoadGLTexture(path, name, 0));
  EXPECT_NE(name, 0);
  ExpectTextureIsImage(ReadTexture(name), image);
  GLint minFilter = 0, magFilter = 0, format = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
  EXPECT_EQ(minFilter, GL_LINEAR);
  EXPECT_EQ(magFilter, GL_LINEAR);
  // A driver may report the format as it was requested or as the sized format it chose, so all
  // three spellings pass.
  EXPECT_TRUE(format == 3 || format == GL_RGB || format == GL_RGB8) << format;
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, name);
  // The holder keeps the decoded image for the texture window.
  EXPECT_EQ(holders_.Holder(0).size(), QSize(256, 256));
  // The same coordinates match without turning the rows over: only the upload is bottom-up, the
  // held picture stays top-down.
  EXPECT_EQ(holders_.Holder(0).pixel(10, 20), image.pixel(10, 20));
}

TEST_F(TextureTest, EveryWidthUploadsRowsOfExactlyItsLength) {
  struct Case {
    int w, h, bpl;
  };
  // Widths such as 1, 3 and 5 give RGB rows that are no multiple of 4 bytes. Where bpl exceeds the
  // width, as with 5 and 6, each plane's row ends in a padding byte that must not reach the
  // texture.
  const Case cases[] = {{1, 1, 2}, {2, 3, 2}, {3, 2, 4}, {5, 7, 6}, {255, 3, 256}, {128, 64, 128}, {1, 9, 1}};
  for (const Case& c : cases) {
    const QImage image = test::PatternImage(c.w, c.h);
    std::string path = dir_.Write("w.pcx", test::Pcx24Of(image, c.bpl));
    int32_t name = 0;
    ASSERT_TRUE(OGL.LoadGLTexture(path, name, 3)) << c.w;
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    ExpectTextureIsImage(ReadTexture(name), image);
  }
  // The upload leaves the unpack alignment as it found it.
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  EXPECT_EQ(alignment, 4);
}

TEST_F(TextureTest, PaletteImageUploadsItsColours) {
  QImage indexed(5, 3, QImage::Format_Indexed8);
  indexed.setColorCount(256);
  // The same colours as PaletteBlock writes into the file, so that indexed.pixel gives the colour
  // the texture should hold.
  for (int k = 0; k < 256; ++k) indexed.setColor(k, qRgb(k, 255 - k, k / 2));
  for (int y = 0; y < 3; ++y) {
    // The largest index is 4 * 50 + 2 * 3 = 206, within the palette. Its colour is (206, 255 -
    // 206, 206 / 2) = (206, 49, 103), the value checked in the holder below.
    for (int x = 0; x < 5; ++x) indexed.setPixel(x, y, static_cast<uint>(x * 50 + y * 3));
  }
  std::string path = dir_.Write("p.pcx", test::Pcx256Of(indexed, 6));
  int32_t name = 0;
  ASSERT_TRUE(OGL.LoadGLTexture(path, name, 7));
  ExpectTextureIsImage(ReadTexture(name), indexed);
  EXPECT_EQ(holders_.Holder(7).pixel(4, 2), qRgb(206, 49, 103));
}

TEST_F(TextureTest, EachLoadMakesANewNameWithItsOwnImage) {
  const QImage first = test::PatternImage(4, 4);
  std::string path = dir_.Write("same.pcx", test::Pcx24Of(first, 4));
  int32_t a = 0, b = 0;
  ASSERT_TRUE(OGL.LoadGLTexture(path, a, 1));
  ASSERT_TRUE(OGL.LoadGLTexture(path, b, 2));
  EXPECT_NE(a, b);
  EXPECT_TRUE(glIsTexture(static_cast<GLuint>(a)));
  // The first texture is read after the second load, which shows that loading the same path again
  // neither reuses nor changes it.
  ExpectTextureIsImage(ReadTexture(a), first);
  ExpectTextureIsImage(ReadTexture(b), first);
  EXPECT_EQ(holders_.changed, (std::vector<int>{1, 2}));
}

TEST_F(TextureTest, NoPictureLeavesTheNameAndEmptiesTheHolder) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool missing;
    std::vector<std::string> messages;
  };
  std::vector<uint8_t> noPalette = test::Pcx256Of(test::PatternImage(2, 2).convertToFormat(QImage::Format_Indexed8), 2);
  // The palette block is 769 bytes, a marker and 256 * 3 colour bytes, so this clears the marker
  // alone and leaves the colours in place.
  noPalette[noPalette.size() - 769] = 0;
  std::vector<uint8_t> depth4 = test::PcxHeaderBytes(4, 8, 8, 1, 4);
  std::vector<uint8_t> fourPlanes = test::PcxHeaderBytes(8, 2, 2, 4, 2);
  // Two rows of four planes at 2 bytes need 16 bytes, and 32 are given, so this file is not short
  // of data.
  test::Append(fourPlanes, std::vector<uint8_t>(32, 1));
  // Fixed before the table is built because one expected message contains the path. The cases that
  // have a file overwrite this same one in turn.
  const std::string depthPath = dir_.PathOf("depth.pcx");
  const Case cases[] = {
      {"missing file", {}, true, {}},
      {"depth 4", depth4, false, {"Sorry, can't load " + depthPath + "!"}},
      {"no palette", noPalette, false,
       {"The PCX that was passed didn't have a 256 colour palette! Can't read it!"}},
      {"four planes", fourPlanes, false, {}},
  };
  for (const Case& c : cases) {
    std::string path = depthPath;
    if (c.missing) {
      path = dir_.PathOf("nothing.pcx");
    } else {
      dir_.Write("depth.pcx", c.bytes);
    }
    // Filled beforehand, so that an empty holder afterwards proves the failed load cleared it.
    holders_.Holder(5) = test::PatternImage(3, 3);
    holders_.changed.clear();
    // Made anew in each round, so it starts without messages and gives the sink back when the
    // round ends.
    MessageRecorder messages;
    int32_t name = 1234;
    GLuint before = 0;
    // Takes a name before and after the load. The check counts on the context handing out
    // consecutive names, so a name taken in between would make the second one higher than before +
    // 1.
    glGenTextures(1, &before);
    EXPECT_FALSE(OGL.LoadGLTexture(path, name, 5)) << c.name;
    EXPECT_EQ(name, 1234) << c.name;
    EXPECT_TRUE(holders_.Holder(5).isNull()) << c.name;
    EXPECT_EQ(holders_.changed, std::vector<int>{5}) << c.name;
    std::vector<std::string> shown;
    for (const auto& m : messages.shown) shown.push_back(m.text);
    EXPECT_EQ(shown, c.messages) << c.name;
    // No texture name was taken.
    GLuint after = 0;
    glGenTextures(1, &after);
    EXPECT_EQ(after, before + 1) << c.name;
  }
}

TEST_F(TextureTest, HolderOutsideTheEightFailsWithoutTouchingAny) {
  std::string path = dir_.Write("ok.pcx", test::Pcx24Of(test::PatternImage(2, 2), 2));
  // The ids lie just below the range, just above it and far outside. The file itself is good, and
  // the load returns false instead of letting a Failure out. No notice is given, unlike a failed
  // load into a valid holder.
  for (int16_t id : {-1, 8, 100}) {
    int32_t name = 55;
    EXPECT_FALSE(OGL.LoadGLTexture(path, name, id)) << id;
    EXPECT_EQ(name, 55);
  }
  EXPECT_TRUE(holders_.changed.empty());
}

TEST_F(TextureTest, PartFileReaderLoadsThroughTheServices) {
  ModelServices* services = GetModelServices();
  ASSERT_NE(services, nullptr);
  const QImage image = test::PatternImage(8, 4);
  std::string path = dir_.Write("svc.pcx", test::Pcx24Of(image, 8));
  int32_t name = 0;
  // The model code's way to the loader must give the same texture and fill the same holder as a
  // direct call.
  ASSERT_TRUE(services->LoadGLTexture(path, name, 6));
  ExpectTextureIsImage(ReadTexture(name), image);
  EXPECT_EQ(holders_.Holder(6).size(), QSize(8, 4));
}

TEST(PictureHolderSet, IdsAreCheckedAndTheFallbackServesUntilOneIsInstalled) {
  // Installing null takes the current set out and returns it, which leaves the fallback to answer.
  // It has to be put back at the end, because mine is a local object.
  PictureHolders* installed = SetPictureHolders(nullptr);
  EXPECT_NO_THROW(Holders().Holder(0));
  EXPECT_NO_THROW(Holders().Holder(7));
  EXPECT_THROW(Holders().Holder(8), Failure);
  EXPECT_THROW(Holders().Holder(-1), Failure);
  MemoryPictureHolders mine;
  EXPECT_EQ(SetPictureHolders(&mine), nullptr);
  EXPECT_EQ(&Holders(), &mine);
  SetPictureHolders(installed);
}

// A texture of 130 bytes whose header claims 8192 x 8192 pixels, named by
// all seven files of a set and loaded through the document's own load path:
// the decoder refuses the claim before it allocates anything for it, so the
// whole set costs next to nothing (it once took gigabytes).
TEST_F(TextureTest, ASetNamingATinyTextureWithAHugeClaimLoadsInLittleMemory) {
  // The claimed picture would take 8192 * 8192 * 3 bytes, which is 192 MiB.
  std::vector<uint8_t> hostile = test::PcxHeaderBytes(8, 8192, 8192, 3, 8192);
  // A single run of 63 zero bytes, the longest a PCX run can be, and the only picture data after
  // the 128-byte header.
  test::Append(hostile, {0xFF, 0x00});
  ASSERT_EQ(hostile.size(), 130u);
  dir_.Write("HOSTILE.PCX", hostile);
  // The part is kept tiny so that the measured growth says something about the textures and not
  // about geometry.
  GridPartShape shape;
  shape.elements = 1;
  shape.quads = 1;
  shape.texture = "HOSTILE.PCX";
  for (const char* ending : kSetEndings) Save_3DZ(GridPart(shape), dir_.PathOf(std::string("P51") + ending + ".3DZ"));

  MessageRecorder messages;
  // Any question asked during the load is answered with Yes; boxes with only an OK button get OK
  // regardless.
  messages.answer = MsgAnswer::Yes;
  // The working folder belongs to the whole process, so it is saved here and put back after the
  // load, whatever the load does to it.
  const std::filesystem::path cwd = std::filesystem::current_path();
  test::PeakMemory peak;
  ASSERT_TRUE(peak.Start());
  ReplaceTheModel();
  TheModel().Load(dir_.PathOf("P51F.3DZ"));
  // Read directly after the load, so that the checks and output below do not count towards the
  // growth.
  const long long growth = peak.GrowthBytes();
  std::filesystem::current_path(cwd);
  std::cout << "peak growth for the seven-slot set: " << growth / test::kMiB << " MiB\n";

  int refused = 0;
  for (const test::ShownMessage& m : messages.shown) refused += m.text == kMsgTextureFailed;
  EXPECT_EQ(refused, 7);
  for (int slot = 0; slot < 7; ++slot) {
    // A refused texture does not cost the part: the slot still counts as loaded, with texture id 0
    // and an empty holder.
    EXPECT_TRUE(TheModel().Check3DZ(static_cast<int16_t>(slot))) << slot;
    EXPECT_EQ(TheModel().Slot3DZ(slot).TexID(0), 0) << slot;
    EXPECT_TRUE(holders_.Holder(slot).isNull()) << slot;
  }
  // Seven pictures of the claimed size held together would need 7 * 192 = 1344 MiB, far above this
  // limit.
  EXPECT_LT(growth, 300 * test::kMiB) << growth / test::kMiB << " MiB";
  ReplaceTheModel();
}

}  // namespace
}  // namespace wv
