#include "base/face_id.h"

#include <gtest/gtest.h>

#include "base/failure.h"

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

TEST(FaceID, MakeFailsBeyondSixteenBits) {
  EXPECT_EQ(MakeFaceID(2, 3), 203);
  EXPECT_EQ(MakeFaceID(3, 100), MakeFaceID(4, 0));
  EXPECT_THROW(MakeFaceID(328, 0), Failure);
}

}  // namespace
}  // namespace wv
