#pragma once
// A read position over a file held in memory. The part-file and picture
// formats say that bytes past the end of a file read as 0, so the cursor
// answers 0 there instead of failing; a position before the start is an error
// (as a record number below 1 was). It never touches memory outside the
// buffer, whatever the position.

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/failure.h"

namespace wv {

class ByteCursor {
 public:
  explicit ByteCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // 0-based position of the next byte.
  long long Position() const { return pos_; }
  long long Size() const { return static_cast<long long>(bytes_.size()); }

  void Seek(long long pos) {
    if (pos < 0) BadPosition();
    pos_ = pos;
  }
  void Skip(long long delta) { Seek(pos_ + delta); }

  uint8_t Byte() {
    if (pos_ < 0) BadPosition();
    uint8_t b = pos_ < Size() ? bytes_[static_cast<size_t>(pos_)] : 0;
    ++pos_;
    return b;
  }

  // The next n bytes when they all lie inside the buffer (the position is not
  // moved), else null: lets a reader take a run of bytes at once and fall
  // back to Byte() near the end.
  const uint8_t* Peek(long long n) const {
    if (pos_ < 0 || n < 0 || n > Size() - pos_) return nullptr;
    return bytes_.data() + pos_;
  }

  // Little-endian two's complement.
  int16_t Int16() {
    uint16_t lo = Byte();
    uint16_t hi = Byte();
    return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
  }
  int32_t Int32() {
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(Byte()) << (8 * k);
    return static_cast<int32_t>(v);
  }

 private:
  // Out of line: the readers run a cursor's checks at every byte, and an
  // inlined throw would keep those loops from inlining.
  [[noreturn, gnu::noinline, gnu::cold]] static void BadPosition() { throw Failure("Bad record number"); }

  std::span<const uint8_t> bytes_;
  long long pos_ = 0;
};

}  // namespace wv
