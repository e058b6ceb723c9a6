// Feeds arbitrary bytes to the part-file decoder, encodes whatever it made of
// them, and checks that a record that decoded cleanly and could be encoded
// decodes back to a record that encodes to the very same bytes. All of it in
// memory: the decoder touches no file, folder or global.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "base/failure.h"
#include "model/mod_3dz_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wv::Model3DZ a = wv::Decode_3DZ(std::span<const uint8_t>(data, size));
  std::vector<uint8_t> bytes;
  const bool encoded = wv::RunStep([&] { bytes = wv::Encode_3DZ(a); });
  if (a.Loaded && encoded) {
    const wv::Model3DZ b = wv::Decode_3DZ(bytes);
    if (!b.Loaded) std::abort();
    std::vector<uint8_t> again;
    if (!wv::RunStep([&] { again = wv::Encode_3DZ(b); }) || again != bytes) std::abort();
  }
  return 0;
}
