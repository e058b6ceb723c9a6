// Feeds arbitrary bytes to the part-file reader as a file, writes whatever it
// made of them back out, and checks that a record that loaded cleanly and
// could be written reads back to a record that writes the very same bytes.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "base/failure.h"
#include "base/files.h"
#include "model/mod_3dz_io.h"

namespace {

// Writing goes through a flushed temporary file; a memory file system keeps
// that from dominating the run. The folder goes when the process exits.
struct WorkFolder {
  WorkFolder() {
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                     : std::filesystem::temp_directory_path();
    dir = base / ("wv_fuzz_3dz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  ~WorkFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string Path(const char* name) const { return (dir / name).string(); }
  std::filesystem::path dir;
};

const WorkFolder& Work() {
  static const WorkFolder folder;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string in = Work().Path("IN.3DZ");
  const std::string out = Work().Path("OUT.3DZ");
  {
    std::ofstream f(in, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  wv::Model3DZ a = wv::Load_3DZ(in, 0);
  std::remove(out.c_str());
  wv::Save_3DZ(a, out);

  std::vector<uint8_t> bytes;
  bool encoded = wv::RunStep([&] { bytes = wv::Encode_3DZ(a); });
  if (a.Loaded && encoded) {
    wv::Model3DZ b = wv::Load_3DZ(out, 0);
    if (!b.Loaded) std::abort();
    std::vector<uint8_t> again;
    if (!wv::RunStep([&] { again = wv::Encode_3DZ(b); }) || again != bytes) std::abort();
  }
  return 0;
}
