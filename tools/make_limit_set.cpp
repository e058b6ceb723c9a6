// make_limit_set DIR: writes a main set of part files at the format's limits
// into DIR: P51F.3DZ with its six connected files P51A, P51B, P51C, P51E,
// P51G and P51P.3DZ (255 elements, 256 nodes, about 32 KB each) and the
// texture LIMITSET.PCX they name.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/limit_set.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_limit_set DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  if (!wv::WriteLimitSet(dir)) {
    std::fprintf(stderr, "make_limit_set: could not write the set into %s\n", argv[1]);
    return 1;
  }
  for (const char* ending : wv::kSetEndings) {
    const std::filesystem::path file = std::filesystem::path(dir) / (std::string("P51") + ending + ".3DZ");
    std::error_code ec;
    std::printf("%s %ju\n", file.string().c_str(), static_cast<uintmax_t>(std::filesystem::file_size(file, ec)));
  }
  return 0;
}
