/*
 * Checks the conversion of lengths in units to metre and feet-and-inch texts, and from metres back
 * to whole units that fit 16 bits. One unit is 0.0448 m throughout, so the two directions must
 * agree: 100 units show as 4.48 m, and 4.48 m gives 100.
 */
#include "base/units_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace wv {
namespace {

struct LengthCase {
  double units;
  const char* metres;
  const char* feetAndInches;
};

class LengthTexts : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthTexts, ShowMetresAndFeetAndInches) {
  const LengthCase& c = GetParam();
  EXPECT_EQ(MetresText(c.units), c.metres);
  EXPECT_EQ(FeetAndInchesText(c.units), c.feetAndInches);
}

// For 100 units, 4.48 m is 14.698 ft: 14 whole feet, and 0.698 * 12 = 8.4 rounds to 8 inches. For
// -100 the feet go down to -15, and the 0.302 ft left over rounds to 4 inches.
INSTANTIATE_TEST_SUITE_P(Units, LengthTexts,
                         ::testing::Values(LengthCase{100, "4.48 m", "14' 8\""},
                                           // The inches left over round up to a whole foot's worth.
                                           LengthCase{27, "1.21 m", "3' 12\""},
                                           LengthCase{1000, "44.8 m", "146' 8\""},
                                           LengthCase{44, "1.97 m", "6' 5\""}, LengthCase{0, "0 m", "0' 0\""},
                                           LengthCase{12.5, "0.56 m", "1' 10\""},
                                           // Below zero the feet are the whole feet below the length.
                                           LengthCase{-100, "-4.48 m", "-15' 4\""},
                                           LengthCase{32767, "1467.96 m", "4805' 10\""}));

TEST(UnitsOfMetres, AreTheWholeUnitsBelowTheLength) {
  EXPECT_EQ(UnitsOfMetres(2), 44);  // 44.6 units
  EXPECT_EQ(UnitsOfMetres(4.48), 100);
  EXPECT_EQ(UnitsOfMetres(0), 0);
  EXPECT_EQ(UnitsOfMetres(-1), -23);
}

TEST(UnitsOfMetres, AreHeldToSixteenBits) {
  EXPECT_EQ(UnitsOfMetres(2000), 32767);
  EXPECT_EQ(UnitsOfMetres(-2000), -32768);
  EXPECT_EQ(UnitsOfMetres(std::numeric_limits<double>::infinity()), 32767);
  // NaN fails every comparison, so limits alone would not catch it.
  EXPECT_EQ(UnitsOfMetres(std::nan("")), 0);
}

// Unlike UnitsOfMetres, which rounds down, this goes to the nearest whole number.
TEST(HeldTo16Bits, RoundsHalvesToEvenWithinTheRange) {
  EXPECT_EQ(HeldTo16Bits(2.5), 2);
  EXPECT_EQ(HeldTo16Bits(3.5), 4);
  EXPECT_EQ(HeldTo16Bits(-7.2), -7);
  EXPECT_EQ(HeldTo16Bits(40000), 32767);
  EXPECT_EQ(HeldTo16Bits(-40000), -32768);
  EXPECT_EQ(HeldTo16Bits(std::nan("")), 0);
}

}  // namespace
}  // namespace wv
