#pragma once
// Numeric rules shared by the file formats, the editing operations and the edit
// panel: conversions round to nearest with ties to even and fail outside the
// target range; 16-bit arithmetic fails on overflow of any intermediate sum.

#include <cstdint>

namespace wv {

double RoundHalfEven(double v);

// Round, then check the range; NaN and infinities fail too.
int16_t ToInt16(double v);
int32_t ToInt32(double v);
uint8_t ToByte(double v);

// Throws the Failure of a result out of range ("Overflow").
[[noreturn, gnu::cold]] void ThrowOverflow();

// Range checks without rounding, for values already integral. Inline: the
// reader and the drawing run them several times a face.
inline int16_t Narrow16(long long v) {
  if (v < INT16_MIN || v > INT16_MAX) ThrowOverflow();
  return static_cast<int16_t>(v);
}
uint8_t NarrowByte(long long v);

// 16-bit signed arithmetic: each operation fails when its result leaves the range.
inline int16_t Add16(int a, int b) { return Narrow16(static_cast<long long>(a) + b); }
inline int16_t Sub16(int a, int b) { return Narrow16(static_cast<long long>(a) - b); }
inline int16_t Mul16(int a, int b) { return Narrow16(static_cast<long long>(a) * b); }

}  // namespace wv
