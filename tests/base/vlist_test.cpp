/*
 * Exercises a checked list whose Redim takes the highest index, not a count, so Redim(2) leaves
 * three entries. An index or bound out of range throws Failure.
 */
#include "base/vlist.h"

#include <gtest/gtest.h>

namespace wv {
namespace {

TEST(VList, AccessIsChecked) {
  VList<int> v;
  v.Redim(2);
  EXPECT_EQ(v.size(), 3u);
  v(2) = 7;
  EXPECT_EQ(v.at(2), 7);
  EXPECT_THROW(v(3), Failure);
  EXPECT_THROW(v(-1), Failure);
}

TEST(VList, RedimKeepsEntriesBelowTheBoundAndZeroesNewOnes) {
  VList<int> v{1, 2, 3, 4};
  v.Redim(1);
  EXPECT_EQ(v.items(), (std::vector<int>{1, 2}));
  v.Redim(3);
  EXPECT_EQ(v.items(), (std::vector<int>{1, 2, 0, 0}));
  // An upper bound of -1 is the valid empty list; anything lower throws.
  v.Redim(-1);
  EXPECT_TRUE(v.empty());
  EXPECT_THROW(v.Redim(-2), Failure);
  EXPECT_THROW(v.Redim(VList<int>::kMaxUpper + 1), Failure);
}

TEST(VList, InsertAndErase) {
  VList<int> v{1, 3};
  v.Insert(1, 2);
  // Inserting at the index just past the last entry appends.
  v.Insert(3, 4);
  EXPECT_EQ(v.items(), (std::vector<int>{1, 2, 3, 4}));
  v.Erase(0);
  EXPECT_EQ(v.items(), (std::vector<int>{2, 3, 4}));
  EXPECT_THROW(v.Erase(3), Failure);
  EXPECT_THROW(v.Insert(5, 0), Failure);
}

}  // namespace
}  // namespace wv
