// Any bytes through the PCX reader: header check, both decoders on their own,
// and whatever picture comes out is read to its last pixel.

#include <cstddef>
#include <cstdint>
#include <span>

#include "render/pcx_reader.h"

namespace {

void Touch(const std::optional<QImage>& picture) {
  if (!picture) return;
  volatile QRgb sink = 0;
  for (int y = 0; y < picture->height(); ++y) sink = sink ^ picture->pixel(picture->width() - 1, y);
  (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> file(data, size);
  // Every header goes through, the largest claims included: the decoders
  // refuse a claim that the data after the header could not fill (two bytes
  // decode to at most 63), so the work and memory per input grow with its
  // length only, and the run's -max_len caps that.
  Touch(wv::Load_PCX(file, "fuzz.pcx"));
  Touch(wv::Load_PCX_24Bit(file));
  Touch(wv::Load_PCX_256Colour(file));
  return 0;
}
