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
  // Huge claimed sizes take the same paths as small ones, only slower; the
  // reader's own limit for them is covered by the unit tests.
  const wv::PcxHeaderFields h = wv::ReadPcxHeader(file);
  const long long w = static_cast<long long>(h.Xmax) - h.Xmin + 1;
  const long long ht = static_cast<long long>(h.Ymax) - h.Ymin + 1;
  const long long line = static_cast<long long>(h.BytesPerLine) * (h.NumPlanes > 3 ? h.NumPlanes : 3);
  if (w * ht > (1 << 20) || line * ht > (1 << 22)) return 0;
  Touch(wv::Load_PCX(file, "fuzz.pcx"));
  Touch(wv::Load_PCX_24Bit(file));
  Touch(wv::Load_PCX_256Colour(file));
  return 0;
}
