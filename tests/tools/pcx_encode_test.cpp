/*
 * Pins down the bytes the PCX encoders produce, from the run-length coder up to whole images with
 * one or three planes. Short inputs are encoded and compared with byte lists worked out by hand,
 * while the header is checked field by field at its offsets. The image tests skip the 128 header
 * bytes and then compare the run-length data.
 */
#include "tools/pcx_encode.h"

#include <gtest/gtest.h>

namespace wv {
namespace {

std::vector<uint8_t> L(std::initializer_list<int> v) { return std::vector<uint8_t>(v.begin(), v.end()); }

std::vector<uint8_t> Rle(const std::vector<uint8_t>& in) {
  std::vector<uint8_t> out;
  AppendPcxRunLength(out, in.data(), in.size());
  return out;
}

TEST(PcxRunLengthTest, RunsLiteralsAndHighBytes) {
  EXPECT_EQ(Rle(L({1, 2, 3})), L({1, 2, 3}));
  // A run is 0xC0 plus its length, then the value: four 7s give 0xC4, 7.
  EXPECT_EQ(Rle(L({7, 7, 7, 7})), L({0xC4, 7}));
  // a byte with both top bits set cannot stand alone
  EXPECT_EQ(Rle(L({0xC0, 0xFF, 0xBF})), L({0xC1, 0xC0, 0xC1, 0xFF, 0xBF}));
  // runs stop at 63
  std::vector<uint8_t> many(130, 9);
  // 130 = 63 + 63 + 4, so two full runs (0xC0 + 63 = 0xFF) and a run of four.
  EXPECT_EQ(Rle(many), L({0xFF, 9, 0xFF, 9, 0xC4, 9}));
  EXPECT_TRUE(Rle({}).empty());
}

TEST(PcxHeaderTest, FieldsTheReaderUses) {
  std::vector<uint8_t> h = PcxHeader(255, 3, 3, 256);
  ASSERT_EQ(h.size(), 128u);
  EXPECT_EQ(h[0], 10);
  EXPECT_EQ(h[2], 1);
  EXPECT_EQ(h[3], 8);
  EXPECT_EQ(h[4] | h[5] << 8, 0);
  // The last column is inclusive, so width 255 gives 254.
  EXPECT_EQ(h[8] | h[9] << 8, 254);
  EXPECT_EQ(h[10] | h[11] << 8, 2);
  EXPECT_EQ(h[65], 3);
  EXPECT_EQ(h[66] | h[67] << 8, 256);
  EXPECT_EQ(PcxHeader(4, 4, 1, 4, 1)[3], 1);
}

TEST(EncodePcx24Test, PlanesPerLineWithEvenBytesPerLine) {
  // 3 x 2 pixels; bytes per line 4, the pad byte 0
  std::vector<uint32_t> px{0xFF0000, 0x00FF00, 0x0000FF, 0x102030, 0x102030, 0x102030};
  std::vector<uint8_t> b = EncodePcx24(3, 2, px);
  EXPECT_EQ(b[65], 3);
  EXPECT_EQ(b[66], 4);
  std::vector<uint8_t> data(b.begin() + 128, b.end());
  EXPECT_EQ(data, L({0xC1, 0xFF, 0xC3, 0,        // red of row 0: FF 00 00, pad 00
                     0, 0xC1, 0xFF, 0xC2, 0,     // green
                     0xC2, 0, 0xC1, 0xFF, 0,     // blue
                     0xC3, 0x10, 0, 0xC3, 0x20, 0, 0xC3, 0x30, 0}));  // row 1
}

TEST(EncodePcx256Test, PaletteAfterTheMarker) {
  std::vector<uint8_t> idx{1, 1, 1, 2, 200, 200};
  std::vector<uint8_t> b = EncodePcx256(3, 2, idx, {0x000000, 0x112233, 0xAABBCC});
  EXPECT_EQ(b[65], 1);
  EXPECT_EQ(b[66], 4);
  // The padded rows 1 1 1 0 and 2 200 200 0 pack to 3 + 4 bytes; 769 is the marker plus 256 * 3
  // palette bytes.
  ASSERT_EQ(b.size(), 128u + 7 + 769);
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 128, b.begin() + 135), L({0xC3, 1, 0, 2, 0xC2, 200, 0}));
  size_t marker = b.size() - 769;
  EXPECT_EQ(b[marker], 12);
  EXPECT_EQ(b[marker + 1 + 3], 0x11);
  EXPECT_EQ(b[marker + 1 + 4], 0x22);
  EXPECT_EQ(b[marker + 1 + 8], 0xCC);
  EXPECT_EQ(b.back(), 0);
}

TEST(EncodePcxTest, RefusesPixelCountsThatDoNotMatch) {
  EXPECT_THROW(EncodePcx24(2, 2, {1, 2, 3}), std::invalid_argument);
  // 0 * 1 matches the empty pixel list, so it is the zero width that is refused.
  EXPECT_THROW(EncodePcx256(0, 1, {}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace wv
