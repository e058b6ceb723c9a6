/*
 * Pins down the edges of the checked number conversions, the 16-bit arithmetic and RunStep. Values
 * just inside and just outside a limit are paired, so a change in rounding or in the order of
 * rounding and range check shows up here.
 */
#include "base/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/failure.h"

namespace wv {
namespace {

struct RoundCase {
  double in;
  int out;
};

TEST(Numeric, ToInt16RoundsHalfToEven) {
  const RoundCase cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                             {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768.5, -32768}, {-0.4, 0}};
  for (const auto& c : cases) EXPECT_EQ(ToInt16(c.in), c.out) << c.in;
}

TEST(Numeric, ConversionsFailOutsideTheirRange) {
  const double inf = std::numeric_limits<double>::infinity();
  // The range applies after rounding: 32767.5 is a tie that goes to the even 32768, which is too
  // large, while -32768.5 in the test above rounds to -32768 and fits.
  for (double v : {32767.5, 32768.0, -32768.6, -40000.0, inf, -inf, std::nan("")}) {
    EXPECT_THROW(ToInt16(v), Failure) << v;
  }
  for (double v : {-0.6, 255.5, 256.0, 1e9}) EXPECT_THROW(ToByte(v), Failure) << v;
  EXPECT_EQ(ToByte(255.4), 255);
  // A tie again: -0.5 rounds to the even 0 and passes, while -0.6 rounds to -1 and fails.
  EXPECT_EQ(ToByte(-0.5), 0);
  EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
  EXPECT_THROW(ToInt32(2147483647.5), Failure);
  EXPECT_EQ(ToInt32(-2147483648.5), -2147483648LL);
}

TEST(Numeric, SixteenBitArithmeticFailsOnOverflow) {
  EXPECT_EQ(Add16(32000, 767), 32767);
  EXPECT_THROW(Add16(32000, 768), Failure);
  EXPECT_EQ(Sub16(-32000, 768), -32768);
  EXPECT_THROW(Sub16(-32000, 769), Failure);
  EXPECT_EQ(Mul16(327, 100), 32700);
  EXPECT_THROW(Mul16(328, 100), Failure);
  EXPECT_THROW(Narrow16(40000), Failure);
  EXPECT_THROW(NarrowByte(-1), Failure);
  EXPECT_EQ(NarrowByte(255), 255);
}

TEST(Failure, RunStepSwallowsOnlyFailure) {
  int after = 0;
  EXPECT_FALSE(RunStep([] { throw Failure("x"); }));
  EXPECT_TRUE(RunStep([&] { after = 1; }));
  EXPECT_EQ(after, 1);
  // An exception of another type must pass through RunStep, so that a programming error is not
  // taken for a failed step.
  EXPECT_THROW(RunStep([] { throw std::logic_error("bug"); }), std::logic_error);
}

}  // namespace
}  // namespace wv
