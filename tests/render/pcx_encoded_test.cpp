// The PCX reader on files written by our encoder: what goes in comes out,
// pixel for pixel, at every width; cut-off files never read past their end.

#include <gtest/gtest.h>

#include "render/pcx_reader.h"
#include "render_test_util.h"
#include "tools/pcx_encode.h"

namespace wv {
namespace {

using test::MessageRecorder;

uint32_t PixelAt(int x, int y) {
  // Stretches of equal bytes (runs) beside changing ones (literals), values
  // above 0xC0 included.
  uint32_t r = static_cast<uint32_t>((x / 5) * 37 + y) & 0xFF;
  uint32_t g = static_cast<uint32_t>(x * 3 + y * 11) & 0xFF;
  uint32_t b = static_cast<uint32_t>(x < 70 ? 0xC8 : x ^ y) & 0xFF;
  return (r << 16) | (g << 8) | b;
}

std::vector<uint32_t> Rgb(int w, int h) {
  std::vector<uint32_t> rgb;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) rgb.push_back(PixelAt(x, y));
  }
  return rgb;
}

std::vector<uint32_t> Palette() {
  std::vector<uint32_t> p;
  for (uint32_t k = 0; k < 256; ++k) p.push_back((k << 16) | ((255 - k) << 8) | ((k * 3) & 0xFF));
  return p;
}

std::vector<uint8_t> Indices(int w, int h) {
  std::vector<uint8_t> idx;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) idx.push_back(static_cast<uint8_t>(x < 64 ? 0xD0 : (x * 7 + y) & 0xFF));
  }
  return idx;
}

struct Size {
  int w, h;
};
const Size kSizes[] = {{1, 1}, {2, 2}, {3, 5}, {63, 2}, {64, 1}, {127, 3}, {255, 4}, {256, 2}, {128, 64}};

TEST(PcxEncoded, TwentyFourBitImagesComeBackPixelForPixel) {
  for (const Size& s : kSizes) {
    MessageRecorder messages;
    std::optional<QImage> p = Load_PCX(EncodePcx24(s.w, s.h, Rgb(s.w, s.h)), "e.pcx");
    ASSERT_TRUE(p) << s.w << " x " << s.h;
    ASSERT_EQ(p->size(), QSize(s.w, s.h));
    int wrong = 0;
    for (int y = 0; y < s.h; ++y) {
      for (int x = 0; x < s.w; ++x) wrong += (p->pixel(x, y) & 0xFFFFFF) != PixelAt(x, y);
    }
    EXPECT_EQ(wrong, 0) << s.w << " x " << s.h;
    EXPECT_TRUE(messages.shown.empty());
  }
}

TEST(PcxEncoded, OddWidthUsesItsEvenScanLine) {
  std::vector<uint8_t> f = EncodePcx24(255, 3, Rgb(255, 3));
  EXPECT_EQ(ReadPcxHeader(f).BytesPerLine, 256);
  std::optional<QImage> p = Load_PCX(f, "odd.pcx");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->width(), 255);
  EXPECT_EQ(p->pixel(254, 2) & 0xFFFFFF, PixelAt(254, 2));
}

TEST(PcxEncoded, PaletteImagesComeBackWithTheirColours) {
  const std::vector<uint32_t> palette = Palette();
  for (const Size& s : kSizes) {
    std::optional<QImage> p = Load_PCX(EncodePcx256(s.w, s.h, Indices(s.w, s.h), palette), "e.pcx");
    ASSERT_TRUE(p) << s.w << " x " << s.h;
    ASSERT_EQ(p->size(), QSize(s.w, s.h));
    const std::vector<uint8_t> idx = Indices(s.w, s.h);
    int wrong = 0;
    for (int y = 0; y < s.h; ++y) {
      for (int x = 0; x < s.w; ++x) {
        uint8_t k = idx[static_cast<size_t>(y) * s.w + x];
        wrong += p->pixelIndex(x, y) != k;
        wrong += (p->pixel(x, y) & 0xFFFFFF) != palette[k];
      }
    }
    EXPECT_EQ(wrong, 0) << s.w << " x " << s.h;
  }
}

TEST(PcxEncoded, CutOffFilesNeverReadPastTheirEnd) {
  const std::vector<uint8_t> f24 = EncodePcx24(37, 9, Rgb(37, 9));
  // The 24-bit picture reads 3 x 38 x 8 + 2 x 38 + 37 = 1025 bytes of the
  // decoded stream; 17 pairs of bytes after the header could give 1071.
  const size_t kFills24 = 128 + 2 * 17;
  const std::vector<uint8_t> f256 = EncodePcx256(37, 9, Indices(37, 9), Palette());
  for (const std::vector<uint8_t>* whole : {&f24, &f256}) {
    for (size_t length = 0; length < whole->size(); ++length) {
      // A copy of exactly that length, so that a read past it is caught by
      // the sanitizers.
      std::vector<uint8_t> cut(whole->begin(), whole->begin() + static_cast<std::ptrdiff_t>(length));
      MessageRecorder messages;
      std::optional<QImage> p = Load_PCX(cut, "cut.pcx");
      if (length < 4) {
        EXPECT_FALSE(p);
        EXPECT_EQ(messages.shown.size(), 1u);
      } else if (whole == &f24 && length >= kFills24) {
        // Whatever the stream leaves out stays black.
        ASSERT_TRUE(p) << length;
        EXPECT_EQ(p->size(), QSize(37, 9));
      } else if (whole == &f24 && length > 68) {
        // Too little data to reach the last pixel, whatever it holds.
        EXPECT_FALSE(p) << length;
        EXPECT_TRUE(messages.shown.empty()) << length;
      } else if (p) {
        EXPECT_EQ(p->size(), QSize(37, 9)) << length;
      }
    }
  }
}

}  // namespace
}  // namespace wv
