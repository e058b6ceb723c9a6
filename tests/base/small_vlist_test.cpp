/*
 * Tests SmallVList, a list that holds a few entries inside itself and moves to the heap when they
 * no longer fit, with a buffer of four bytes so that both kinds of storage are reached quickly.
 * Some tests compare the entries with literal results; the scripted ones run the same steps on a
 * VList and demand equal entries and bounds after each step. Bounds are upper indexes, so -1 means
 * empty and 3 means four entries. OnHeap is checked apart from the contents, since equal lists may
 * be stored differently.
 */
#include "base/small_vlist.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/vlist.h"

namespace wv {
namespace {

// A small inline buffer so that every boundary is a few entries away.
using Small = SmallVList<uint8_t, 4>;

// The two overloads turn either kind of list into a plain vector, so that one assertion can
// compare them and print both on failure.
std::vector<uint8_t> Entries(const Small& l) { return std::vector<uint8_t>(l.begin(), l.end()); }
std::vector<uint8_t> Entries(const VList<uint8_t>& l) { return l.items(); }

// The entries are 1 to n and thus not zero for n up to 255, which lets a test tell a kept entry
// from one that Redim zeroed. With n above 4 the list ends up on the heap.
Small Counting(int n) {
  Small l;
  for (int k = 0; k < n; ++k) l.PushBack(static_cast<uint8_t>(k + 1));
  return l;
}

TEST(SmallVList, TakesNoMoreRoomThanAVector) {
  // Where a vector is three 8-byte pointers, this leaves 8 bytes beside the 16 inline entries for
  // all other bookkeeping.
  EXPECT_LE(sizeof(SmallVList<uint8_t, 16>), sizeof(std::vector<uint8_t>));
}

// ---- the inline/heap boundary ----

struct BoundaryCase {
  long long upper;
  bool onHeap;
};
// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside the
// type; without it a failing case is shown as raw bytes.
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << "upper " << c.upper; }

class SmallVListBoundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(SmallVListBoundary, SizedByUpperBoundAllZero) {
  const BoundaryCase& c = GetParam();
  Small l;
  l.Redim(c.upper);
  EXPECT_EQ(l.UBound(), c.upper);
  EXPECT_EQ(l.size(), static_cast<size_t>(c.upper + 1));
  EXPECT_EQ(l.empty(), c.upper == -1);
  EXPECT_EQ(l.OnHeap(), c.onHeap);
  EXPECT_EQ(Entries(l), std::vector<uint8_t>(static_cast<size_t>(c.upper + 1), 0));
  // The constructor that takes a count must give the same zeroed list as Redim. Parentheses
  // matter: braces would mean a list of entries, as in Small{1, 2, 3}.
  EXPECT_EQ(Small(static_cast<size_t>(c.upper + 1)), l);
}

// Upper bound 3 is four entries and just fills the buffer; 4 is the first that needs the heap.
INSTANTIATE_TEST_SUITE_P(Sizes, SmallVListBoundary,
                         ::testing::Values(BoundaryCase{-1, false}, BoundaryCase{0, false}, BoundaryCase{2, false},
                                           BoundaryCase{3, false}, BoundaryCase{4, true}, BoundaryCase{9, true}),
                         [](const ::testing::TestParamInfo<BoundaryCase>& info) {
                           // Test names may not contain a minus sign, so the name carries the
                           // number of entries: upper bound -1 becomes Upper0 and 3 becomes
                           // Upper4.
                           return "Upper" + std::to_string(info.param.upper + 1);
                         });

TEST(SmallVList, PushBackPastTheBufferKeepsEveryEntry) {
  Small l;
  for (int k = 0; k < 4; ++k) l.PushBack(static_cast<uint8_t>(10 + k));
  EXPECT_FALSE(l.OnHeap());
  l.PushBack(14);
  EXPECT_TRUE(l.OnHeap());
  EXPECT_EQ(Entries(l), (std::vector<uint8_t>{10, 11, 12, 13, 14}));
}

// ---- Redim ----

struct RedimCase {
  const char* name;
  int from;  // entries 1..from before
  long long upper;
  std::vector<uint8_t> after;
};
void PrintTo(const RedimCase& c, std::ostream* os) { *os << c.name; }

class SmallVListRedim : public ::testing::TestWithParam<RedimCase> {};

TEST_P(SmallVListRedim, KeepsEntriesUpToTheBoundAndZeroesNewOnes) {
  const RedimCase& c = GetParam();
  Small l = Counting(c.from);
  l.Redim(c.upper);
  EXPECT_EQ(Entries(l), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmallVListRedim,
    ::testing::Values(RedimCase{"GrowInside", 2, 3, {1, 2, 0, 0}},
                      RedimCase{"GrowPastTheBuffer", 3, 6, {1, 2, 3, 0, 0, 0, 0}},
                      RedimCase{"GrowFromFullBuffer", 4, 4, {1, 2, 3, 4, 0}},
                      RedimCase{"GrowOnTheHeap", 5, 7, {1, 2, 3, 4, 5, 0, 0, 0}},
                      RedimCase{"ShrinkInsideKeepsTheNewSpare", 4, 1, {1, 2}},
                      RedimCase{"ShrinkFromTheHeapKeepsTheNewSpare", 7, 2, {1, 2, 3}},
                      RedimCase{"SameBound", 5, 4, {1, 2, 3, 4, 5}},
                      RedimCase{"Empty", 6, -1, {}}),
    [](const ::testing::TestParamInfo<RedimCase>& info) { return std::string(info.param.name); });

// A shrink drops entries for good: growing again zeroes them, whether they
// were in the inline buffer or in heap room the list kept.
TEST(SmallVList, RegrowAfterShrinkBringsNoOldEntryBack) {
  // Four entries stay in the buffer and eight are on the heap. Redim(0) keeps only entry 0, so for
  // four the regrown list must be 1, 0, 0, 0.
  for (int from : {4, 8}) {
    Small l = Counting(from);
    l.Redim(0);
    l.Redim(from - 1);
    std::vector<uint8_t> want(static_cast<size_t>(from), 0);
    want[0] = 1;
    EXPECT_EQ(Entries(l), want) << from;
    l.Clear();
    l.Redim(from - 1);
    EXPECT_EQ(Entries(l), std::vector<uint8_t>(static_cast<size_t>(from), 0)) << from;
  }
}

TEST(SmallVList, RefusesBoundsLikeVList) {
  Small l = Counting(3);
  EXPECT_THROW(l.Redim(-2), Failure);
  // One past the largest bound must be refused before anything changes, as the unchanged entries
  // below confirm.
  EXPECT_THROW(l.Redim(Small::kMaxUpper + 1), Failure);
  EXPECT_EQ(Entries(l), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_NO_THROW(l.Redim(-1));
  EXPECT_TRUE(l.empty());
}

// ---- the same answers as VList, step by step ----

struct Step {
  const char* what;
  // Both functions must do the same operation with the same arguments, or the comparison means
  // nothing.
  std::function<void(VList<uint8_t>&)> onVList;
  std::function<void(Small&)> onSmall;
};

Step Redim(long long u) {
  return {"Redim", [u](VList<uint8_t>& l) { l.Redim(u); }, [u](Small& l) { l.Redim(u); }};
}
Step Set(long long i, uint8_t v) {
  return {"Set", [i, v](VList<uint8_t>& l) { l(i) = v; }, [i, v](Small& l) { l(i) = v; }};
}
Step Insert(long long i, uint8_t v) {
  return {"Insert", [i, v](VList<uint8_t>& l) { l.Insert(i, v); }, [i, v](Small& l) { l.Insert(i, v); }};
}
Step InsertOwn(long long at, long long from) {
  // The value comes from the list itself, so l(from) may refer to storage that Insert shifts or
  // replaces. The new entry must still get the value from before the insertion: 1, 2, 3, 4 with
  // InsertOwn(0, 3) becomes 4, 1, 2, 3, 4.
  return {"InsertOwn", [=](VList<uint8_t>& l) { l.Insert(at, l(from)); }, [=](Small& l) { l.Insert(at, l(from)); }};
}
Step Erase(long long i) {
  return {"Erase", [i](VList<uint8_t>& l) { l.Erase(i); }, [i](Small& l) { l.Erase(i); }};
}
Step Push(uint8_t v) {
  return {"Push", [v](VList<uint8_t>& l) { l.PushBack(v); }, [v](Small& l) { l.PushBack(v); }};
}
Step Clear() {
  return {"Clear", [](VList<uint8_t>& l) { l.Clear(); }, [](Small& l) { l.Clear(); }};
}

struct Script {
  const char* name;
  std::vector<Step> steps;
};
void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

class SmallVListMatchesVList : public ::testing::TestWithParam<Script> {};

TEST_P(SmallVListMatchesVList, AfterEveryStep) {
  VList<uint8_t> want;
  Small got;
  int n = 0;
  for (const Step& s : GetParam().steps) {
    s.onVList(want);
    s.onSmall(got);
    // Stops at the first step where the lists differ, because later steps would only build on the
    // difference.
    ASSERT_EQ(Entries(got), Entries(want)) << "step " << n << " " << s.what;
    ASSERT_EQ(got.UBound(), want.UBound());
    ++n;
  }
}

// The scripts cross the four-entry boundary and leave old values behind that must not return. In
// EraseThenGrow the list is 0, 0, 0, 0, 5, 6; the two erasures leave 0, 0, 0, 5, and Redim(6) must
// add three zeros, not the old 6.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SmallVListMatchesVList,
    ::testing::Values(
        Script{"ShrinkThenGrowAcrossTheBuffer",
               {Redim(2), Set(0, 7), Set(1, 8), Set(2, 9), Redim(6), Set(6, 5), Redim(1), Redim(5), Redim(0),
                Redim(3)}},
        Script{"InsertIntoAFullBuffer",
               {Push(1), Push(2), Push(3), Push(4), Insert(2, 9), Insert(5, 8), Insert(0, 7)}},
        Script{"InsertOwnEntry",
               {Push(1), Push(2), Push(3), Push(4), InsertOwn(0, 3), InsertOwn(5, 0), InsertOwn(2, 2)}},
        Script{"EraseThenGrow", {Redim(5), Set(5, 6), Set(4, 5), Erase(0), Erase(4), Redim(6), Erase(2), Redim(3)}},
        Script{"ClearKeepsNothing", {Redim(7), Set(7, 1), Set(0, 2), Clear(), Push(3), Redim(8)}}),
    [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

// ---- copy, move, equality ----

class SmallVListCopy : public ::testing::TestWithParam<int> {};

TEST_P(SmallVListCopy, CopiesAreEqualAndIndependent) {
  const Small original = Counting(GetParam());
  Small copy(original);
  EXPECT_EQ(copy, original);
  // Holds because Counting only grows its list, so the original is on the heap only when its
  // entries need it; a list shrunk by Redim can stay there with few entries.
  EXPECT_EQ(copy.OnHeap(), original.OnHeap());
  if (!copy.empty()) {
    copy(0) = 99;
    EXPECT_NE(copy, original);
    EXPECT_EQ(original(0), 1);
  }
  // The target starts in the other storage where it can: six entries on the heap before an empty
  // list is assigned, one inline entry before the lists of 5 and 12.
  Small assigned = Counting(GetParam() == 0 ? 6 : 1);
  assigned = original;
  EXPECT_EQ(Entries(assigned), Entries(original));
  const Small& same = assigned;
  assigned = same;  // self-assignment keeps the entries
  EXPECT_EQ(Entries(assigned), Entries(original));
}

TEST_P(SmallVListCopy, MoveLeavesTheSourceEmpty) {
  Small from = Counting(GetParam());
  const std::vector<uint8_t> want = Entries(from);
  Small to(std::move(from));
  EXPECT_EQ(Entries(to), want);
  EXPECT_TRUE(from.empty());  // NOLINT: a moved-from list is empty and usable
  // The source must work as a new list after the move, with its old entries gone and its storage
  // no longer shared with the target.
  from.PushBack(5);
  EXPECT_EQ(Entries(from), std::vector<uint8_t>{5});
  // Seven entries put the target on the heap first, so the move has to replace storage that is
  // already in use.
  Small again = Counting(7);
  again = std::move(to);
  EXPECT_EQ(Entries(again), want);
  EXPECT_TRUE(to.empty());  // NOLINT
}

// Empty, one entry, a full buffer, the first size on the heap, and one well beyond it.
INSTANTIATE_TEST_SUITE_P(Sizes, SmallVListCopy, ::testing::Values(0, 1, 4, 5, 12),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Entries" + std::to_string(info.param);
                         });

TEST(SmallVList, ShortListCopiedOverALongOneGoesBackInline) {
  Small l = Counting(9);
  ASSERT_TRUE(l.OnHeap());
  l = Counting(2);
  // Assignment gives up the heap when the new entries fit inline, unlike Redim, which keeps it
  // when shrinking.
  EXPECT_FALSE(l.OnHeap());
  EXPECT_EQ(Entries(l), (std::vector<uint8_t>{1, 2}));
  l.Redim(3);
  EXPECT_EQ(Entries(l), (std::vector<uint8_t>{1, 2, 0, 0}));
}

TEST(SmallVList, LongListCopiedOverAShorterOneOnTheHeap) {
  Small l = Counting(6);
  // Both sides are on the heap here, first growing from 6 to 11 entries, then shrinking to 7.
  l = Counting(11);
  EXPECT_EQ(l, Counting(11));
  l = Counting(7);
  EXPECT_EQ(l, Counting(7));
}

TEST(SmallVList, EqualityComparesEntriesNotStorage) {
  Small heapShrunk = Counting(8);
  heapShrunk.Redim(2);
  ASSERT_TRUE(heapShrunk.OnHeap());
  EXPECT_EQ(heapShrunk, Counting(3));
  EXPECT_NE(Counting(3), Counting(4));
  Small zeros;
  zeros.Redim(2);
  // Equal length is not enough: 0, 0, 0 differs from 1, 2, 3.
  EXPECT_NE(zeros, Counting(3));
  EXPECT_EQ(Small(), Small{});
  EXPECT_EQ((Small{1, 2, 3}), Counting(3));
}

// ---- checked access ----

TEST(SmallVList, AccessOutsideTheListThrowsFailure) {
  // An empty list, a partly filled buffer, a full one and a list on the heap; in each, n is the
  // first index past the end.
  for (int n : {0, 3, 4, 6}) {
    Small l = Counting(n);
    // The const reference selects the const overloads, which need the same checks.
    const Small& c = l;
    EXPECT_THROW(l(n), Failure) << n;
    EXPECT_THROW(l(-1), Failure) << n;
    EXPECT_THROW(l.at(n), Failure) << n;
    EXPECT_THROW(c(n), Failure) << n;
    EXPECT_THROW(c.at(-1), Failure) << n;
    EXPECT_THROW(l.Erase(n), Failure) << n;
    EXPECT_THROW(l.Erase(-1), Failure) << n;
    // Insert accepts n itself, which appends, so n + 1 is the first position refused.
    EXPECT_THROW(l.Insert(n + 1, 0), Failure) << n;
    EXPECT_THROW(l.Insert(-1, 0), Failure) << n;
    EXPECT_EQ(l, Counting(n)) << "a refused access changes nothing";
    if (n > 0) {
      EXPECT_EQ(l(n - 1), n);
      EXPECT_EQ(c.at(0), 1);
    }
  }
}

}  // namespace
}  // namespace wv
