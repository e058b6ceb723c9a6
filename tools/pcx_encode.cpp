/*
 * Turns pixel arrays into PCX bytes in memory. Both encoders check the sizes, write PcxHeader,
 * then fill one padded line buffer at a time and pass it to AppendPcxRunLength; the palette form
 * ends with its colour table. Bad sizes throw std::invalid_argument.
 */
#include "tools/pcx_encode.h"

#include <algorithm>
#include <stdexcept>

namespace wv {

namespace {

void Put16(std::vector<uint8_t>& b, size_t at, int v) {
  b[at] = static_cast<uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

void CheckSize(int w, int h, size_t have) {
  if (w < 1 || h < 1 || w > 32767 || h > 32767) throw std::invalid_argument("PCX size out of range");
  if (have != static_cast<size_t>(w) * static_cast<size_t>(h)) throw std::invalid_argument("PCX pixel count");
}

}  // namespace

int PcxBytesPerLine(int w) { return w + (w & 1); }

std::vector<uint8_t> PcxHeader(int w, int h, int planes, int bytesPerLine, int bitsPerPixel) {
  std::vector<uint8_t> b(128, 0);
  b[0] = 10;
  b[1] = 5;
  b[2] = 1;
  b[3] = static_cast<uint8_t>(bitsPerPixel);
  Put16(b, 4, 0);
  Put16(b, 6, 0);
  // The window's corners are inclusive, so a width of 256 is stored as 255.
  Put16(b, 8, w - 1);
  Put16(b, 10, h - 1);
  Put16(b, 12, 72);
  Put16(b, 14, 72);
  b[65] = static_cast<uint8_t>(planes);
  Put16(b, 66, bytesPerLine);
  Put16(b, 68, 1);
  return b;
}

void AppendPcxRunLength(std::vector<uint8_t>& out, const uint8_t* data, size_t n) {
  size_t k = 0;
  while (k < n) {
    uint8_t v = data[k];
    size_t run = 1;
    while (k + run < n && run < 63 && data[k + run] == v) ++run;
    // A lone byte with both top bits set would read as a count, so 0xC5 goes out as 0xC1 0xC5.
    if (run > 1 || v >= 0xC0) {
      out.push_back(static_cast<uint8_t>(0xC0 | run));
      out.push_back(v);
    } else {
      out.push_back(v);
    }
    k += run;
  }
}

std::vector<uint8_t> EncodePcx24(int w, int h, const std::vector<uint32_t>& rgb) {
  CheckSize(w, h, rgb.size());
  int bpl = PcxBytesPerLine(w);
  std::vector<uint8_t> out = PcxHeader(w, h, 3, bpl);
  std::vector<uint8_t> line(static_cast<size_t>(bpl));
  for (int y = 0; y < h; ++y) {
    for (int plane = 0; plane < 3; ++plane) {
      // Shifts of 16, 8 and 0 take red, green and blue in turn.
      int shift = 16 - 8 * plane;
      // Clears the padding byte: with w = 5 the line is 6 bytes and the sixth is never set by the
      // loop below.
      std::fill(line.begin(), line.end(), 0);
      for (int x = 0; x < w; ++x)
        line[static_cast<size_t>(x)] = static_cast<uint8_t>((rgb[static_cast<size_t>(y) * w + x] >> shift) & 0xFF);
      // Coding each plane line by itself keeps runs from crossing into the next.
      AppendPcxRunLength(out, line.data(), line.size());
    }
  }
  return out;
}

std::vector<uint8_t> EncodePcx256(int w, int h, const std::vector<uint8_t>& indices,
                                  const std::vector<uint32_t>& palette) {
  CheckSize(w, h, indices.size());
  if (palette.size() > 256) throw std::invalid_argument("PCX palette too long");
  int bpl = PcxBytesPerLine(w);
  std::vector<uint8_t> out = PcxHeader(w, h, 1, bpl);
  std::vector<uint8_t> line(static_cast<size_t>(bpl));
  for (int y = 0; y < h; ++y) {
    std::fill(line.begin(), line.end(), 0);
    for (int x = 0; x < w; ++x) line[static_cast<size_t>(x)] = indices[static_cast<size_t>(y) * w + x];
    AppendPcxRunLength(out, line.data(), line.size());
  }
  out.push_back(12);
  // Always writes 256 entries, so the marker byte 12 sits 769 bytes before the end of the file.
  for (int k = 0; k < 256; ++k) {
    uint32_t c = k < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(k)] : 0;
    out.push_back(static_cast<uint8_t>((c >> 16) & 0xFF));
    out.push_back(static_cast<uint8_t>((c >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(c & 0xFF));
  }
  return out;
}

}  // namespace wv
