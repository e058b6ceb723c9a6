#pragma once
// PCX files for tests and sample data: 8 bits per channel, either three
// planes (red, green, blue) or one plane with a 256-colour palette at the end,
// run-length coded per plane line the way paint programs write them.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wv {

// The 128-byte header: manufacturer 10, version 5, encoding 1, the given bits
// per pixel, window 0,0 to w-1,h-1, 72 dpi, the plane count and bytes per
// line, palette info 1.
std::vector<uint8_t> PcxHeader(int w, int h, int planes, int bytesPerLine, int bitsPerPixel = 8);

// Appends the run-length code of the bytes: runs of up to 63 equal bytes
// become a count byte (0xC0 | n) and the value; a single byte below 0xC0 is
// stored as it is, one of 0xC0 and above as a run of one.
void AppendPcxRunLength(std::vector<uint8_t>& out, const uint8_t* data, size_t n);

// Bytes per line for a width: the width rounded up to an even count.
int PcxBytesPerLine(int w);

// 24-bit image: rgb holds w * h pixels 0xRRGGBB, top row first.
std::vector<uint8_t> EncodePcx24(int w, int h, const std::vector<uint32_t>& rgb);

// 256-colour image: indices holds w * h palette indices, top row first;
// palette holds up to 256 colours 0xRRGGBB (missing ones are black).
std::vector<uint8_t> EncodePcx256(int w, int h, const std::vector<uint8_t>& indices,
                                  const std::vector<uint32_t>& palette);

}  // namespace wv
