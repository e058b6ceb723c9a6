/*
 * Converts between model units and the metre or foot texts, clamping lengths to the 16-bit range
 * first.
 */
#include "base/units_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/numeric.h"
#include "base/text.h"

namespace wv {

namespace {

// Past 16 bits the texts would only describe a value nothing can store.
double Held(double v) {
  // NaN must go first: clamp would hand it through unchanged.
  if (std::isnan(v)) return 0;
  return std::clamp(v, static_cast<double>(INT16_MIN), static_cast<double>(INT16_MAX));
}

}  // namespace

std::string MetresText(double units) {
  const double hundredths = RoundHalfEven(Held(units) * kMetresPerUnit * 100);
  return TextOfDouble(hundredths / 100) + " m";
}

std::string FeetAndInchesText(double units) {
  const double feet = Held(units) * kInchesPerUnit / 12;
  // floor goes downwards, so the inches left are never negative: -1 unit is -0.147 feet, giving -1
  // foot and 10 inches.
  const double whole = std::floor(feet);
  const double inches = RoundHalfEven((feet - whole) * 12);
  return TextOf(static_cast<long long>(whole)) + "' " + TextOf(static_cast<long long>(inches)) + "\"";
}

long long UnitsOfMetres(double metres) {
  return static_cast<long long>(Held(std::floor(Held(metres / kMetresPerUnit))));
}

int HeldTo16Bits(double v) { return static_cast<int>(RoundHalfEven(Held(v))); }

}  // namespace wv
