#pragma once
// A write position over a file being built in memory: bytes written at the
// position overwrite what is there and extend the buffer at its end, as a
// binary file opened for random access does. Writers build the whole file
// this way and hand it to ReplaceFile at once.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/failure.h"

namespace wv {

class ByteSink {
 public:
  // 0-based position of the next byte.
  long long Position() const { return pos_; }
  long long Size() const { return static_cast<long long>(bytes_.size()); }

  // A position past the end fills the gap with zeros when written.
  void Seek(long long pos) {
    if (pos < 0) throw Failure("Bad record number");
    pos_ = pos;
  }

  void Byte(uint8_t b) {
    size_t p = static_cast<size_t>(pos_);
    if (p < bytes_.size()) {
      bytes_[p] = b;
    } else {
      if (p > bytes_.size()) bytes_.resize(p);
      bytes_.push_back(b);
    }
    ++pos_;
  }
  void Int16(int16_t v) {
    uint16_t u = static_cast<uint16_t>(v);
    Byte(static_cast<uint8_t>(u & 0xFF));
    Byte(static_cast<uint8_t>(u >> 8));
  }
  void Int32(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) Byte(static_cast<uint8_t>((u >> (8 * k)) & 0xFF));
  }

  void Reserve(size_t n) { bytes_.reserve(n); }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
  long long pos_ = 0;
};

}  // namespace wv
