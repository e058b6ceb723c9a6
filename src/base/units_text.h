#pragma once
// Model units as the edit pages show them beside a length: metres and feet
// and inches. One model unit is 0.0448 m, which is 1.76 inches.

#include <string>

namespace wv {

inline constexpr double kMetresPerUnit = 0.0448;
inline constexpr double kInchesPerUnit = 1.76;

// "4.48 m" for 100 units: the metres rounded to two decimals (halves to
// even), without trailing zeros.
std::string MetresText(double units);

// "14' 8\"" for 100 units: whole feet, then the inches left over rounded to
// the nearest inch (halves to even), so that 27 units give "3' 12\"".
std::string FeetAndInchesText(double units);

// The whole units below a length in metres (2 m gives 44 units), held to the
// 16 bits that the project's lengths are stored in.
long long UnitsOfMetres(double metres);

// A number held to 16 bits, rounded half to even; a value that is no number
// gives 0. The project's lengths and corner take what the boxes hold this way.
int HeldTo16Bits(double v);

}  // namespace wv
