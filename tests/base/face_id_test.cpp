#include "base/face_id.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "base/failure.h"
#include "base/numeric.h"
#include "base/text.h"

namespace wv {
namespace {

TEST(FaceID, DecodesByTheLastTwoCharactersOfItsText) {
  const struct {
    int id, element, face;
  } cases[] = {
      {0, 0, 0},     {5, 0, 5},       {99, 0, 99},   {100, 1, 0},   {203, 2, 3},
      {400, 4, 0},   {25499, 254, 99}, {32767, 327, 67}, {-1, 0, -1},  {-5, 0, -5},
      {-105, -1, 5},
  };
  for (const auto& c : cases) {
    FaceRef r = DecodeFaceID(c.id);
    EXPECT_EQ(r.element, c.element) << c.id;
    EXPECT_EQ(r.face, c.face) << c.id;
  }
}

// The rule as it is written: the numeric value of the last two characters of
// the ID's decimal text (a non-negative number's text begins with a blank),
// and the rest divided by 100, converted to 16 bits. Empty when the
// conversion fails.
std::optional<FaceRef> DecodedByText(int id) {
  try {
    FaceRef r;
    r.face = ToInt16(Val(RightOf(SignedText(id), 2)));
    r.element = ToInt16((static_cast<double>(id) - r.face) / 100.0);
    return r;
  } catch (const Failure&) {
    return std::nullopt;
  }
}

std::optional<FaceRef> Decoded(int id) {
  try {
    return DecodeFaceID(id);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

TEST(FaceID, IntegerDecodingIsTheTextRuleForEverySixteenBitValue) {
  int checked = 0;
  for (int id = INT16_MIN; id <= INT16_MAX; ++id) {
    const std::optional<FaceRef> byText = DecodedByText(id);
    ASSERT_TRUE(byText.has_value()) << id;
    ASSERT_EQ(Decoded(id), byText) << id;
    ++checked;
  }
  EXPECT_EQ(checked, 65536);
}

TEST(FaceID, BeyondSixteenBitsTheElementFailsAsTheTextRuleDoes) {
  for (int id : {32768, 40000, 3276799, 3276800, -32769, -3276849, -3276851, -3276900, 2147483647, -2147483647 - 1}) {
    const std::optional<FaceRef> byText = DecodedByText(id);
    EXPECT_EQ(Decoded(id), byText) << id;
  }
  EXPECT_FALSE(Decoded(3276800).has_value());
  EXPECT_EQ(Decoded(40000), (FaceRef{400, 0}));
}

TEST(FaceID, AHeldPlaceIsTheAnswerOnlyForItsOwnID) {
  EXPECT_EQ(DecodeFaceID(203, FaceRef{2, 3}), (FaceRef{2, 3}));
  EXPECT_EQ(DecodeFaceID(0, FaceRef{0, 0}), (FaceRef{0, 0}));
  // Face 100 of element 3 has the ID of face 0 of element 4.
  EXPECT_EQ(DecodeFaceID(400, FaceRef{3, 100}), (FaceRef{4, 0}));
  // An ID that is not the held place's is taken apart.
  EXPECT_EQ(DecodeFaceID(399, FaceRef{3, 0}), (FaceRef{3, 99}));
  EXPECT_EQ(DecodeFaceID(-1, FaceRef{0, -1}), (FaceRef{0, -1}));
  EXPECT_EQ(DecodeFaceID(-105, FaceRef{-1, -5}), (FaceRef{-1, 5}));
}

TEST(FaceID, MakeFailsBeyondSixteenBits) {
  EXPECT_EQ(MakeFaceID(2, 3), 203);
  EXPECT_EQ(MakeFaceID(3, 100), MakeFaceID(4, 0));
  EXPECT_THROW(MakeFaceID(328, 0), Failure);
}

}  // namespace
}  // namespace wv
