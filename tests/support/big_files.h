#pragma once
// Files far larger than the program's own, made quickly: a head, line ends up
// to the size, and a tail, written in large blocks.

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

namespace wv::test {

// Writes head, then LF line ends, then tail to path, size bytes in all (the
// head and tail must fit); false when the file could not be written.
inline bool WriteLineEnds(const std::string& path, const std::string& head, long long size,
                          const std::string& tail = "") {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << head;
  const std::string block(1 << 16, '\n');
  for (long long left = size - static_cast<long long>(head.size() + tail.size()); left > 0;) {
    const long long n = std::min<long long>(left, static_cast<long long>(block.size()));
    out.write(block.data(), n);
    left -= n;
  }
  out << tail;
  return static_cast<bool>(out.flush());
}

// The sizes a reader with a size bound is tried at: the bound itself, which
// is read, one byte more, and 64 MiB, which are refused.
struct SizeCase {
  const char* name;
  long long size;
  bool read;
};
inline std::array<SizeCase, 3> SizesAroundTheBound(long long bound) {
  return {{{"at the bound", bound, true}, {"one byte over the bound", bound + 1, false},
           {"64 MiB", 64LL << 20, false}}};
}

}  // namespace wv::test
