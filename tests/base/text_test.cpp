/*
 * Pins down the text helpers through tables of inputs and expected results: a lenient number
 * reader, a strict one, number formatting, and letter case and slices. The two readers disagree on
 * purpose over the same text: "12abc" is 12 to Val but no number to WholeNumber. A change to
 * either reader should be checked against both tables.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace wv {
namespace {

// Blanks are skipped even between digits, so "1 2 3" gives 123. An exponent without digits is
// dropped ("1E" gives 1), and an overflowing one gives 0, not infinity.
TEST(Text, ValReadsTheLeadingNumber) {
  const struct {
    const char* in;
    double out;
  } cases[] = {
      {"", 0},          {"abc", 0},       {"12", 12},        {"  12", 12},     {"1 2 3", 123},
      {"12abc", 12},    {"-5", -5},       {"+7", 7},         {"- 5", -5},      {"3.25", 3.25},
      {".5", 0.5},      {"1.2.3", 1.2},   {"1e3", 1000},     {"1E", 1},        {"2D2", 200},
      {"&H1F", 31},     {"&O17", 15},     {"-", 0},          {"12,5", 12},     {"\t9\n", 9},
      {"1e999", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.in), c.out) << '"' << c.in << '"';
}

TEST(Text, WholeNumberTakesOnlyATextThatIsANumber) {
  const struct {
    const char* in;
    std::optional<double> out;
  } cases[] = {
      {"12", 12},   {" 12\t", 12}, {"-5", -5},         {"+7", 7},           {"3.25", 3.25},
      {".5", 0.5},  {"1.", 1},      {"1e3", 1000},      {"2D2", 200},        {"1E-2", 0.01},
      {"", {}},     {"  ", {}},     {"abc", {}},        {"12cm", {}},        {"1E", {}},
      {".", {}},    {"+", {}},      {"1.2.3", {}},      {"1 2", {}},         {"&H1F", {}},
      {"0x10", {}}, {"- 5", {}},    {"1e+", {}},        {"12,5", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.in + "\"");
    const std::optional<double> got = WholeNumber(c.in);
    ASSERT_EQ(got.has_value(), c.out.has_value());
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *c.out);
    }
  }
}

TEST(Text, NumbersAsText) {
  EXPECT_EQ(TextOf(5), "5");
  EXPECT_EQ(TextOf(-12), "-12");
  // The blank stands where a minus sign would, for zero as well.
  EXPECT_EQ(SignedText(5), " 5");
  EXPECT_EQ(SignedText(0), " 0");
  EXPECT_EQ(SignedText(-1), "-1");
  // Only digits a single can tell apart are shown; widened to double, 0.0448f would show stray
  // ones.
  EXPECT_EQ(TextOfSingle(0.0448f), "0.0448");
  EXPECT_EQ(TextOfSingle(12.5f), "12.5");
  EXPECT_EQ(TextOfSingle(-3.0f), "-3");
  EXPECT_EQ(TextOfSingle(0.0f), "0");
  EXPECT_EQ(TextOfSingle(1e-5f), "1E-05");
  EXPECT_EQ(TextOfDouble(11.2), "11.2");
}

TEST(Text, CaseAndSlices) {
  EXPECT_EQ(ToUpper("p51f.3dz"), "P51F.3DZ");
  EXPECT_TRUE(EqualsNoCase("P51F.3DZ", "p51f.3dz"));
  EXPECT_FALSE(EqualsNoCase("P51F.3DZ", "p51f.3d"));
  EXPECT_EQ(RightOf("abc", 2), "bc");
  EXPECT_EQ(RightOf("abc", 5), "abc");
}

}  // namespace
}  // namespace wv
