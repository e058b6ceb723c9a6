// The PCX reader on hand-built files: each input paired with the exact
// pixels or the exact refusal it must give.

#include "render/pcx_reader.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "render_test_util.h"
#include "tools/pcx_encode.h"

namespace wv {
namespace {

using test::Append;
using test::MessageRecorder;
using test::PaletteBlock;
using test::PcxHeaderBytes;

const std::string kPaletteMessage = "The PCX that was passed didn't have a 256 colour palette! Can't read it!";

// 24-bit file of W x H with BPL bytes per plane line and the given data.
std::vector<uint8_t> File24(int w, int h, int bpl, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> f = PcxHeaderBytes(8, w, h, 3, bpl);
  Append(f, data);
  return f;
}

std::vector<uint8_t> File256(int w, int h, int bpl, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> f = PcxHeaderBytes(8, w, h, 1, bpl);
  Append(f, data);
  Append(f, PaletteBlock());
  return f;
}

QRgb PaletteColour(int k) { return qRgb(k, 255 - k, k / 2); }

TEST(Pcx24Bit, LiteralsGiveEachPixelFromItsThreePlanes) {
  // Two rows of two pixels; each scan line is red plane, green plane, blue plane.
  std::vector<uint8_t> data{1, 2, 3, 4, 5, 6,         // row 0: R 1 2, G 3 4, B 5 6
                            10, 20, 30, 40, 50, 60};  // row 1
  MessageRecorder messages;
  std::optional<QImage> p = Load_PCX(File24(2, 2, 2, data), "a.pcx");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->format(), QImage::Format_RGB32);
  ASSERT_EQ(p->size(), QSize(2, 2));
  EXPECT_EQ(p->pixel(0, 0), qRgb(1, 3, 5));
  EXPECT_EQ(p->pixel(1, 0), qRgb(2, 4, 6));
  EXPECT_EQ(p->pixel(0, 1), qRgb(10, 30, 50));
  EXPECT_EQ(p->pixel(1, 1), qRgb(20, 40, 60));
  EXPECT_TRUE(messages.shown.empty());
}

TEST(Pcx24Bit, RunsCrossPlaneAndLineBoundaries) {
  // One run of 9 then one of 3 fill both rows of a 2 x 2 image with BPL 2.
  std::vector<uint8_t> data{0xC9, 0x80, 0xC3, 0x11};
  std::optional<QImage> p = Load_PCX_24Bit(File24(2, 2, 2, data));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->pixel(0, 0), qRgb(0x80, 0x80, 0x80));
  // Row 1 is buffer bytes 6 to 11: red 6 7, green 8 9, blue 10 11.
  EXPECT_EQ(p->pixel(0, 1), qRgb(0x80, 0x80, 0x11));
  EXPECT_EQ(p->pixel(1, 1), qRgb(0x80, 0x11, 0x11));
}

TEST(Pcx24Bit, OddWidthTakesRowsFromTheFullScanLine) {
  // W = 3 with BPL = 4: the fourth byte of each plane line is padding.
  std::vector<uint8_t> data{1, 2, 3, 99, 4, 5, 6, 99, 7, 8, 9, 99};
  std::optional<QImage> p = Load_PCX_24Bit(File24(3, 1, 4, data));
  ASSERT_TRUE(p);
  ASSERT_EQ(p->width(), 3);
  EXPECT_EQ(p->pixel(0, 0), qRgb(1, 4, 7));
  EXPECT_EQ(p->pixel(2, 0), qRgb(3, 6, 9));
}

TEST(Pcx24Bit, CountZeroRunWritesNothingAndSkipsItsByte) {
  std::vector<uint8_t> data{0xC0, 0x77, 1, 2, 3};
  std::optional<QImage> p = Load_PCX_24Bit(File24(1, 1, 1, data));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->pixel(0, 0), qRgb(1, 2, 3));
}

TEST(Pcx24Bit, ShortDataLeavesTheRestBlack) {
  std::vector<uint8_t> data{9, 8, 7, 6};  // 2 x 2 needs 12 bytes
  std::optional<QImage> p = Load_PCX_24Bit(File24(2, 2, 2, data));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->pixel(0, 0), qRgb(9, 7, 0));
  EXPECT_EQ(p->pixel(1, 0), qRgb(8, 6, 0));
  EXPECT_EQ(p->pixel(0, 1), qRgb(0, 0, 0));
}

TEST(Pcx24Bit, RunCutOffByTheEndOfTheFileWritesNothing) {
  std::vector<uint8_t> data{5, 6, 0xC5};
  std::optional<QImage> p = Load_PCX_24Bit(File24(1, 1, 1, data));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->pixel(0, 0), qRgb(5, 6, 0));
}

TEST(Pcx24Bit, OutputPastTheBufferFails) {
  struct Case {
    const char* name;
    std::vector<uint8_t> data;
  };
  const Case cases[] = {
      {"literal past the end", {1, 2, 3, 4}},
      {"run past the end", {0xC4, 1}},
      {"run after a full buffer", {1, 2, 3, 0xC1, 0}},
  };
  for (const Case& c : cases) {
    MessageRecorder messages;
    EXPECT_FALSE(Load_PCX(File24(1, 1, 1, c.data), "x.pcx")) << c.name;
    EXPECT_TRUE(messages.shown.empty()) << c.name;
  }
  // A run that ends exactly at the end of the buffer, and a count-0 run after it, are fine.
  EXPECT_TRUE(Load_PCX_24Bit(File24(1, 1, 1, {0xC3, 1, 0xC0, 5})));
}

TEST(Pcx24Bit, HeaderClaimingMoreThanTheDataCanFillIsRefused) {
  // Two encoded bytes decode to at most 63 bytes, an odd last byte to one
  // more; the picture reads the stream up to the blue byte of its last pixel
  // (3 x BPL x (H - 1) + 2 x BPL + W bytes).
  struct Case {
    const char* name;
    int w, h, bpl;
    std::vector<uint8_t> data;
    bool decodes;
  };
  const Case cases[] = {
      {"8192 x 8192 from one run", 8192, 8192, 8192, {0xFF, 0x00}, false},
      {"4096 x 4096 from 32 runs", 4096, 4096, 4096, std::vector<uint8_t>(64, 0xFF), false},
      {"63 bytes read, one run", 21, 1, 21, {0xFF, 5}, true},
      {"66 bytes read, one run", 22, 1, 22, {0xFF, 5}, false},
      {"66 bytes read, a run and a literal", 22, 1, 22, {0xFF, 5, 6}, false},
      {"66 bytes read, two runs", 22, 1, 22, {0xFF, 5, 0xC3, 6}, true},
      {"padding after the last pixel need not be there", 1, 1, 40, {0xFF, 1, 0xD2, 2}, true},
      {"one literal for three bytes", 1, 1, 1, {7}, false},
  };
  for (const Case& c : cases) {
    MessageRecorder messages;
    std::optional<QImage> p = Load_PCX(File24(c.w, c.h, c.bpl, c.data), "claim.pcx");
    EXPECT_EQ(p.has_value(), c.decodes) << c.name;
    EXPECT_TRUE(messages.shown.empty()) << c.name;
    if (p) {
      EXPECT_EQ(p->size(), QSize(c.w, c.h)) << c.name;
    }
  }
  // What the data reaches of a picture it can fill decodes as before.
  std::optional<QImage> p = Load_PCX_24Bit(File24(22, 1, 22, {0xFF, 5, 0xC3, 6}));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->pixel(0, 0), qRgb(5, 5, 5));
  EXPECT_EQ(p->pixel(18, 0), qRgb(5, 5, 5));  // blue from stream byte 62
  EXPECT_EQ(p->pixel(19, 0), qRgb(5, 5, 6));  // and 63, the first of the second run
  EXPECT_EQ(p->pixel(21, 0), qRgb(5, 5, 6));
}

TEST(Pcx24Bit, UniformPictureOfTheLargestTextureSizeDecodes) {
  // 8192 x 8192 in one colour, written plane line by plane line in runs of
  // 63 as a paint program writes it: about 6 MB that fill the whole picture.
  constexpr int kSide = 8192;
  std::vector<uint8_t> f = PcxHeaderBytes(8, kSide, kSide, 3, kSide);
  const uint8_t colour[3] = {0x12, 0xC8, 0x9A};
  std::vector<uint8_t> plane(kSide);
  std::vector<uint8_t> row;
  for (int k = 0; k < 3; ++k) {
    std::fill(plane.begin(), plane.end(), colour[k]);
    AppendPcxRunLength(row, plane.data(), plane.size());
  }
  f.reserve(f.size() + row.size() * kSide);
  for (int y = 0; y < kSide; ++y) Append(f, row);
  std::optional<QImage> p = Load_PCX(f, "big.pcx");
  ASSERT_TRUE(p);
  ASSERT_EQ(p->size(), QSize(kSide, kSide));
  for (QPoint at : {QPoint(0, 0), QPoint(kSide - 1, 0), QPoint(kSide / 2, kSide / 3), QPoint(kSide - 1, kSide - 1)})
    EXPECT_EQ(p->pixel(at), qRgb(0x12, 0xC8, 0x9A)) << at.x() << "," << at.y();
}

TEST(Pcx256Colour, PixelsIndexThePaletteWithRedAndBlueInPlace) {
  std::vector<uint8_t> data{0, 1, 2, 3, 190, 100, 7, 3};  // two rows of W = 3, BPL = 4
  MessageRecorder messages;
  std::optional<QImage> p = Load_PCX(File256(3, 2, 4, data), "b.pcx");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->format(), QImage::Format_Indexed8);
  ASSERT_EQ(p->size(), QSize(3, 2));
  EXPECT_EQ(p->colorCount(), 256);
  EXPECT_EQ(p->color(190), PaletteColour(190));
  EXPECT_EQ(p->pixelIndex(0, 0), 0);
  EXPECT_EQ(p->pixelIndex(2, 0), 2);
  EXPECT_EQ(p->pixelIndex(0, 1), 190);
  EXPECT_EQ(p->pixelIndex(2, 1), 7);
  EXPECT_EQ(p->pixel(0, 1), qRgb(190, 65, 95));
  EXPECT_TRUE(messages.shown.empty());
}

TEST(Pcx256Colour, RunPastTheLineEndIsCutAndTheNextRowStartsAfterIt) {
  // W = BPL = 4: row 0 is a literal and a run of 5 cut to 3; row 1 starts
  // with the next encoded byte, not with the two dropped repeats.
  std::vector<uint8_t> data{1, 0xC5, 9, 4, 5, 6, 7};
  std::optional<QImage> p = Load_PCX_256Colour(File256(4, 2, 4, data));
  ASSERT_TRUE(p);
  const int row0[] = {1, 9, 9, 9};
  const int row1[] = {4, 5, 6, 7};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(p->pixelIndex(x, 0), row0[x]) << x;
    EXPECT_EQ(p->pixelIndex(x, 1), row1[x]) << x;
  }
}

TEST(Pcx256Colour, CountZeroRunWritesNothingAndSkipsItsByte) {
  std::vector<uint8_t> data{0xC0, 0x42, 8, 0xC1, 0xC7};
  std::optional<QImage> p = Load_PCX_256Colour(File256(2, 1, 2, data));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->pixelIndex(0, 0), 8);
  EXPECT_EQ(p->pixelIndex(1, 0), 0xC7);
}

TEST(Pcx256Colour, InputRunningOutFailsWithoutMessage) {
  // W = BPL = 2. 200 count-0 runs fill nothing; the 769 palette bytes then
  // fill at most 769 columns, far fewer than 500 rows need, although the
  // file is long enough for 500 rows of runs.
  std::vector<uint8_t> idle;
  for (int k = 0; k < 200; ++k) Append(idle, {0xC0, 0x00});
  MessageRecorder messages;
  EXPECT_FALSE(Load_PCX(File256(2, 500, 2, idle), "r.pcx"));
  // A header claiming more rows than the file could ever fill.
  EXPECT_FALSE(Load_PCX(File256(2, 5000, 2, {}), "r.pcx"));
  EXPECT_TRUE(messages.shown.empty());
  // The same stream with rows enough for the bytes there are decodes.
  EXPECT_TRUE(Load_PCX(File256(2, 300, 2, idle), "r.pcx"));
}

TEST(Pcx256Colour, StreamMayRunIntoThePaletteBytes) {
  // The input position runs through everything after the header; a short
  // image stream simply goes on into the palette block.
  std::vector<uint8_t> f = PcxHeaderBytes(8, 3, 1, 1, 3);
  Append(f, {5});
  Append(f, PaletteBlock());
  std::optional<QImage> p = Load_PCX_256Colour(f);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->pixelIndex(0, 0), 5);
  EXPECT_EQ(p->pixelIndex(1, 0), 12);  // the marker
  EXPECT_EQ(p->pixelIndex(2, 0), 0);   // palette colour 0's red
}

TEST(Pcx256Colour, MissingMarkerShowsTheExclamationMessage) {
  std::vector<uint8_t> f = File256(2, 1, 2, {1, 2});
  f[f.size() - 769] = 11;
  MessageRecorder messages;
  EXPECT_FALSE(Load_PCX(f, "c.pcx"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, kPaletteMessage);
  EXPECT_EQ(messages.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(messages.shown[0].title, "Wirevane");
}

TEST(Pcx256Colour, FileTooShortForAPaletteHasNone) {
  std::vector<uint8_t> f = PcxHeaderBytes(8, 2, 1, 1, 2);
  Append(f, {1, 2, 12});
  MessageRecorder messages;
  EXPECT_FALSE(Load_PCX(f, "short.pcx"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, kPaletteMessage);
}

TEST(PcxHeader, DepthOtherThanEightBitsIsRefusedWithTheMessage) {
  for (int bits : {0, 1, 2, 4, 16, 24}) {
    for (int planes : {1, 3, 4}) {
      std::vector<uint8_t> f = PcxHeaderBytes(bits, 2, 2, planes, 2);
      Append(f, PaletteBlock());
      MessageRecorder messages;
      EXPECT_FALSE(Load_PCX(f, "/tmp/some where/tex.pcx")) << bits;
      ASSERT_EQ(messages.shown.size(), 1u) << bits;
      EXPECT_EQ(messages.shown[0].text, "Sorry, can't load /tmp/some where/tex.pcx!");
      EXPECT_EQ(messages.shown[0].buttons, MsgButtons::OK);
      EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
      EXPECT_EQ(messages.shown[0].title, "Wirevane");
    }
  }
}

TEST(PcxHeader, PlaneCountsOtherThanOneOrThreeGiveNothingQuietly) {
  for (int planes : {0, 2, 4, 255}) {
    std::vector<uint8_t> f = PcxHeaderBytes(8, 2, 2, planes, 2);
    Append(f, std::vector<uint8_t>(64, 1));
    Append(f, PaletteBlock());
    MessageRecorder messages;
    EXPECT_FALSE(Load_PCX(f, "p.pcx")) << planes;
    EXPECT_TRUE(messages.shown.empty()) << planes;
  }
}

TEST(PcxHeader, FileShorterThanItsHeaderReadsAsZeroDepth) {
  for (size_t length : {0u, 1u, 3u}) {
    std::vector<uint8_t> f = PcxHeaderBytes(8, 2, 2, 3, 2);
    f.resize(length);
    MessageRecorder messages;
    EXPECT_FALSE(Load_PCX(f, "t.pcx")) << length;
    ASSERT_EQ(messages.shown.size(), 1u) << length;
    EXPECT_EQ(messages.shown[0].text, "Sorry, can't load t.pcx!");
  }
  // Cut before the bytes-per-line field: depth and planes are there, the
  // bytes per line read 0, fewer than the width.
  std::vector<uint8_t> f = PcxHeaderBytes(8, 2, 2, 3, 2);
  f.resize(66);
  MessageRecorder messages;
  EXPECT_FALSE(Load_PCX(f, "t.pcx"));
  EXPECT_TRUE(messages.shown.empty());
  // Depth, planes and bytes per line all there, but no image data at all:
  // nothing could fill the picture, so it is refused, quietly.
  f = PcxHeaderBytes(8, 2, 2, 3, 2);
  f.resize(68);
  EXPECT_FALSE(Load_PCX(f, "t.pcx"));
  EXPECT_TRUE(messages.shown.empty());
}

TEST(PcxHeader, ReadsTheFieldsLittleEndianSigned) {
  std::vector<uint8_t> f = PcxHeaderBytes(8, -3, 7, 300, -2, 3, 1000);
  PcxHeaderFields h = ReadPcxHeader(f);
  EXPECT_EQ(h.BitsPerPixel, 8);
  EXPECT_EQ(h.Xmin, -3);
  EXPECT_EQ(h.Ymin, 7);
  EXPECT_EQ(h.Xmax, 300);
  EXPECT_EQ(h.Ymax, -2);
  EXPECT_EQ(h.NumPlanes, 3);
  EXPECT_EQ(h.BytesPerLine, 1000);
}

TEST(PcxHeader, SizesTheFormatDoesNotAllowAreRefusedQuietly) {
  struct Case {
    const char* name;
    int xmin, ymin, xmax, ymax, bpl;
  };
  const Case cases[] = {
      {"width 0", 5, 0, 4, 0, 4},
      {"height 0", 0, 5, 3, 4, 4},
      {"negative width", 0, 0, -10, 0, 4},
      {"bytes per line below width", 0, 0, 4, 0, 4},
      {"bytes per line 0", 0, 0, 0, 0, 0},
      {"bytes per line negative", 0, 0, 0, 0, -2},
      {"width beyond 16 bits", -32768, 0, 32767, 0, 32767},
      {"height beyond 16 bits", 0, -32768, 0, 32767, 1},
      {"claim too large to allocate", 0, 0, 32766, 32766, 32767},
  };
  for (int planes : {1, 3}) {
    for (const Case& c : cases) {
      std::vector<uint8_t> f = PcxHeaderBytes(8, c.xmin, c.ymin, c.xmax, c.ymax, planes, c.bpl);
      Append(f, std::vector<uint8_t>(40, 0x01));
      Append(f, PaletteBlock());
      MessageRecorder messages;
      EXPECT_FALSE(Load_PCX(f, "lie.pcx")) << c.name << " planes " << planes;
      EXPECT_TRUE(messages.shown.empty()) << c.name << " planes " << planes;
    }
  }
}

TEST(PcxHeader, OffsetOriginGivesTheSameSize) {
  std::vector<uint8_t> f = PcxHeaderBytes(8, 100, -50, 101, -50, 3, 2);
  Append(f, {1, 2, 3, 4, 5, 6});
  std::optional<QImage> p = Load_PCX(f, "o.pcx");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->size(), QSize(2, 1));
}

TEST(PcxFiles, ReadFromDiskLikeFromMemory) {
  test::TempFolder dir;
  std::vector<uint8_t> f24 = File24(2, 1, 2, {1, 2, 3, 4, 5, 6});
  std::vector<uint8_t> f256 = File256(2, 1, 2, {7, 8});
  std::string p24 = dir.Write("rgb.pcx", f24);
  std::string p256 = dir.Write("pal.pcx", f256);

  ASSERT_TRUE(Load_PCX(p24));
  EXPECT_EQ(*Load_PCX(p24), *Load_PCX(f24, p24));
  EXPECT_EQ(*Load_PCX_24Bit(*ReadWholeFile(p24)), *Load_PCX_24Bit(f24));
  ASSERT_TRUE(Load_PCX(p256));
  EXPECT_EQ(*Load_PCX(p256), *Load_PCX(f256, p256));
  EXPECT_EQ(*Load_PCX_256Colour(*ReadWholeFile(p256)), *Load_PCX_256Colour(f256));
}

TEST(PcxFiles, MissingFileGivesNothingAndCreatesNothing) {
  test::TempFolder dir;
  std::string missing = dir.PathOf("none.pcx");
  MessageRecorder messages;
  EXPECT_FALSE(Load_PCX(missing));
  EXPECT_FALSE(ReadWholeFile(missing));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(PcxFiles, EmptyFileIsRefusedWithTheDepthMessage) {
  test::TempFolder dir;
  std::string empty = dir.Write("empty.pcx", {});
  MessageRecorder messages;
  EXPECT_FALSE(Load_PCX(empty));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Sorry, can't load " + empty + "!");
}

}  // namespace
}  // namespace wv
