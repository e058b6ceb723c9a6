/*
 * Narrows doubles and wide integers, throwing Failure instead of wrapping.
 */
#include "base/numeric.h"

#include <cmath>
#include <limits>

#include "base/failure.h"

namespace wv {

namespace {

// The range test follows the rounding: for a byte, 255.5 becomes 256 and fails, while -0.5 becomes
// zero and passes.
long long RoundChecked(double v, long long lo, long long hi) {
  if (!std::isfinite(v)) throw Failure("Overflow");
  double r = RoundHalfEven(v);
  if (r < static_cast<double>(lo) || r > static_cast<double>(hi)) throw Failure("Overflow");
  return static_cast<long long>(r);
}

long long Check(long long v, long long lo, long long hi) {
  if (v < lo || v > hi) throw Failure("Overflow");
  return v;
}

}  // namespace

// nearbyint obeys the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double v) { return std::nearbyint(v); }

int16_t ToInt16(double v) { return static_cast<int16_t>(RoundChecked(v, INT16_MIN, INT16_MAX)); }
int32_t ToInt32(double v) { return static_cast<int32_t>(RoundChecked(v, INT32_MIN, INT32_MAX)); }
uint8_t ToByte(double v) { return static_cast<uint8_t>(RoundChecked(v, 0, 255)); }

void ThrowOverflow() { throw Failure("Overflow"); }

uint8_t NarrowByte(long long v) { return static_cast<uint8_t>(Check(v, 0, 255)); }

}  // namespace wv
