// The editing operations on plain records: the cases the editing rules name,
// the refusals at the format's limits, and after every operation that the
// record is consistent and comes back from a save and a read as predicted.

#include "edit/mod_3dz_edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "edit_test_support.h"
#include "model/record_check.h"

namespace wv {
namespace {

using test::AsReadBack;
using test::EditTest;
using test::FaceFields;
using test::MakeFace;
using test::MakeModel;

// Gives only the NodeCount corners in use. The list holds one spare entry after them, which is
// left out here so that tests can compare corners alone.
std::vector<int> Nodes(const Face3DZ& f) {
  std::vector<int> v;
  for (int k = 0; k < f.NodeCount; ++k) v.push_back(f.NodeIdx(k));
  return v;
}
// Unlike Nodes, this takes the whole list with its spare entry, so four corners give five numbers
// and the last expected value is the spare.
std::vector<int> Entries(const CornerList& l) { return std::vector<int>(l.begin(), l.end()); }

// Builds a polygon whose map values differ from corner to corner, so a test can see whether a
// corner's maps travelled with it. MakeFace keeps just the lists the type stores: a coloured
// polygon comes out without maps even though they are filled in here.
Face3DZ Poly(std::vector<uint8_t> nodes, uint8_t type = kTypeTexturedPoly) {
  FaceFields s;
  s.type = type;
  s.nodes = std::move(nodes);
  for (size_t k = 0; k < s.nodes.size(); ++k) {
    // Corner k gets 50 k, cut to a byte: five corners give 0, 50, 100, 150, 200, and corner 6
    // wraps from 300 to 44.
    s.xmap.push_back(static_cast<uint8_t>(50 * k));
    s.ymap.push_back(static_cast<uint8_t>(5 + k));
  }
  s.att1 = 7;
  s.att2 = 9;
  return MakeFace(s);
}

// The values follow the field order of FaceFields: action 0, flag 0, then 3 as Att1 and 0 as Att2.
// In a hardpoint the code takes the Att1 place.
Face3DZ Line(uint8_t a, uint8_t b) { return MakeFace({kTypeLine, {a, b}, {}, {}, 0, 0, 3, 0}); }
Face3DZ Hardpoint(uint8_t node, uint8_t code) { return MakeFace({kTypeHardpoint, {node}, {}, {}, 0, 0, code, 0}); }
Face3DZ Null() { return MakeFace({kTypeNull, {}, {}, {}, 0, 0, 0, 0}); }

// Five elements of one face each, element e's face on nodes e, e + 1, e + 2;
// element 3 has three piggybacks.
Model3DZ FiveElements() {
  // A face ID is 100 times the element plus the face's index, so the faces of element 3 are 300 to
  // 303 and their first nodes are 3, 1, 0 and 4. Many tests below rely on these numbers and on
  // elements 0, 1, 2 and 4 having a single face.
  std::vector<std::vector<Face3DZ>> els;
  for (int e = 0; e < 5; ++e) els.push_back({Poly({uint8_t(e), uint8_t(e + 1), uint8_t(e + 2)})});
  els[3].push_back(Line(1, 2));
  els[3].push_back(Poly({0, 1, 2, 3}, kTypeColouredPoly));
  els[3].push_back(Hardpoint(4, 25));
  return MakeModel(10, els);
}

// A record of nodes at the given X values, one face on all of them.
Model3DZ NodesAtX(const std::vector<int16_t>& xs, std::vector<uint8_t> corners) {
  // Only X is replaced. Y and Z keep MakeModel's small values, so X alone decides whether a move
  // or a scaling passes the 16-bit range.
  Model3DZ m = MakeModel(static_cast<int>(xs.size()), {{Poly(std::move(corners))}});
  for (size_t k = 0; k < xs.size(); ++k) m.Nodes(static_cast<long long>(k)).X = xs[k];
  return m;
}

// A part file of three nodes whose one element's own face is a textured
// triangle, with piggybacks that fill the file to within `room` bytes of the
// most a file can hold.
Model3DZ FilledModel(long long room) { return test::Filled(MakeModel(3, {{Poly({0, 1, 2})}}), room); }

// ---------------------------------------------------------------------------
// Moving a face's nodes.

TEST_F(EditTest, MoveElementMovesANodeOnceForEveryCornerItStandsAt) {
  // Node 7 stands at corners 0 and 2. The move runs over corners and not over distinct nodes, so a
  // distance of 5 shifts node 7 by 10 and nodes 2 and 3 by 5.
  Model3DZ m = MakeModel(10, {{Poly({7, 2, 7, 3})}});
  const Model3DZ before = m;
  ASSERT_TRUE(Move_Element_Nodes(m, 0, 30000, 5));
  EXPECT_EQ(m.Nodes(7).X, before.Nodes(7).X + 10);
  EXPECT_EQ(m.Nodes(2).X, before.Nodes(2).X + 5);
  EXPECT_EQ(m.Nodes(3).X, before.Nodes(3).X + 5);
  EXPECT_EQ(m.Nodes(4), before.Nodes(4));
  EXPECT_EQ(m.Nodes(7).Y, before.Nodes(7).Y);
  ExpectSound(m);
}

TEST_F(EditTest, MoveElementTakesTheCoordinateOfTheAxisCode) {
  struct Case {
    int32_t axis;
    int dx, dy, dz;
  };
  // 30000, 30001 and 30002 select X, Y and Z. The codes just outside that run, 29999 and 30003,
  // and 0 must be turned down without touching a node.
  for (const Case& c : {Case{30000, 4, 0, 0}, Case{30001, 0, 4, 0}, Case{30002, 0, 0, 4}, Case{29999, 0, 0, 0},
                        Case{30003, 0, 0, 0}, Case{0, 0, 0, 0}}) {
    Model3DZ m = MakeModel(4, {{Poly({1, 2, 3})}});
    const Model3DZ before = m;
    // The three deltas add up to 4 for an axis code and to 0 for any other value in the table, so
    // the sum also tells the expected answer.
    EXPECT_EQ(Move_Element_Nodes(m, 0, c.axis, 4), c.dx + c.dy + c.dz != 0) << c.axis;
    EXPECT_EQ(m.Nodes(1).X, before.Nodes(1).X + c.dx) << c.axis;
    EXPECT_EQ(m.Nodes(1).Y, before.Nodes(1).Y + c.dy) << c.axis;
    EXPECT_EQ(m.Nodes(1).Z, before.Nodes(1).Z + c.dz) << c.axis;
    if (c.dx + c.dy + c.dz == 0) {
      EXPECT_EQ(m, before);
    }
  }
}

TEST_F(EditTest, MoveElementOfAFaceWithoutCornersChangesNothing) {
  Model3DZ m = MakeModel(4, {{Null()}});
  const Model3DZ before = m;
  // Having no corner to move counts as success. An unknown axis code, by contrast, answers false.
  EXPECT_TRUE(Move_Element_Nodes(m, 0, 30000, 5));
  EXPECT_EQ(m, before);
}

TEST_F(EditTest, MoveElementPastSixteenBitsMovesNoCornerAtAll) {
  struct Case {
    std::vector<int16_t> xs;
    std::vector<uint8_t> corners;
    int16_t dist;
    bool moves;
  };
  // A shared node must be judged by its total shift: 32763 + 2 + 2 is 32767 and fits, while 32764
  // + 2 + 2 is 32768 and does not. Corners listed before the offending one would fit on their own,
  // so the operation has to settle the outcome for the whole face before a change remains in the
  // record.
  const std::vector<Case> cases{
      {{0, 32760, 10}, {0, 1, 2}, 7, true},
      {{0, 32760, 10}, {0, 1, 2}, 8, false},        // the second corner would pass 32767
      {{0, 32764, 10}, {0, 1, 1}, 2, false},        // twice 2 is past the edge, once is not
      {{0, 32763, 10}, {0, 1, 1}, 2, true},
      {{-32760, 0, 5}, {2, 1, 0}, -8, true},
      {{-32760, 0, 5}, {2, 1, 0}, -9, false},       // the last corner would pass -32768
      {{32767, -32768, 0}, {0, 1, 2}, 0, true},
  };
  for (const Case& c : cases) {
    Model3DZ m = NodesAtX(c.xs, c.corners);
    const Model3DZ before = m;
    EXPECT_EQ(Move_Element_Nodes(m, 0, 30000, c.dist), c.moves) << c.dist;
    if (!c.moves) {
      EXPECT_EQ(m, before) << c.dist;
    }
    ExpectSound(m);
  }
  // A refused element move is silent and only answers false. Move_All_Nodes shows a message for
  // the same overflow.
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(EditTest, MoveElementRefusesAFaceIDThatNamesNoFaceAndACornerThatNamesNoNode) {
  Model3DZ m = FiveElements();
  const Model3DZ before = m;
  // With five elements, 5 names a sixth face of element 0, 304 a fifth face of element 3 and 500 a
  // sixth element. The negative IDs name nothing.
  for (int16_t id : {int16_t(-1), int16_t(5), int16_t(304), int16_t(500), int16_t(-150)})
    EXPECT_FALSE(Move_Element_Nodes(m, id, 30000, 5)) << id;
  // The record has nodes 0 to 9. Index 10 exists in the list as the spare, so a check against the
  // list's size would accept it; the limit has to be the node count.
  m.Elements(1).Faces(0).NodeIdx(1) = 10;  // the spare node entry
  const Model3DZ broken = m;
  EXPECT_FALSE(Move_Element_Nodes(m, 100, 30000, 5));
  EXPECT_EQ(m, broken);
  // Putting back the one broken face must restore the whole record, which shows that the refused
  // calls left no other trace.
  m.Elements(1).Faces(0) = before.Elements(1).Faces(0);
  EXPECT_EQ(m, before);
}

// ---------------------------------------------------------------------------
// Moving and scaling every node.

TEST_F(EditTest, MoveAllNodesMovesEveryNodeButNoPivot) {
  Model3DZ m = MakeModel(4, {{Poly({1, 2, 3})}});
  m.Header.NumParts = 2;
  m.Parts.Redim(1);
  // The values stored in Parts are nonzero, so a move that reached them as well as the nodes would
  // show in the comparison below.
  m.Parts(0) = Part3DZ{1, 2, 100, 200, 300};
  m.Nodes(2).B = 1;
  const Model3DZ before = m;
  ASSERT_TRUE(Move_All_Nodes(m, 30002, -15));
  // The loop includes node 2, whose B was set above: it moves by the same -15 as the others.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(m.Nodes(k).Z, before.Nodes(k).Z - 15) << k;
  EXPECT_EQ(m.Parts, before.Parts);
  EXPECT_EQ(m.Nodes(4), before.Nodes(4));  // the spare
  // 12 is no axis code. This refusal is silent, as the empty message log at the end confirms; the
  // message is kept for a move out of range.
  EXPECT_FALSE(Move_All_Nodes(m, 12, 5));
  ExpectSound(m);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(EditTest, MoveAllNodesPastSixteenBitsIsRefusedWithAMessage) {
  Model3DZ m = NodesAtX({0, 100, 32000}, {0, 1, 2});
  const Model3DZ before = m;
  // 32000 + 768 is 32768, one too many. Nodes 0 and 1 could move, yet they must stay put, or the
  // model would be torn apart by a half-done move.
  EXPECT_FALSE(Move_All_Nodes(m, 30000, 768));
  EXPECT_EQ(m, before);
  ASSERT_EQ(messages_.Texts(), std::vector<std::string>{kMsgMoveOutOfRange});
  EXPECT_EQ(messages_.shown[0].title, "Wirevane");
  EXPECT_EQ(messages_.shown[0].buttons, MsgButtons::OK);
  // One less ends exactly on 32767, which is still allowed.
  EXPECT_TRUE(Move_All_Nodes(m, 30000, 767));
  EXPECT_EQ(m.Nodes(2).X, 32767);
}

TEST_F(EditTest, RescaleRoundsHalvesToEvenAndLeavesPivotsAndRadius) {
  Model3DZ m = MakeModel(2, {{Poly({0, 1, 1})}});
  // Node3DZ takes its first three values in the order Y, Z, X, so this node has X = 3, Y = -3 and
  // Z = 5. The expectations below depend on that order.
  m.Nodes(1) = Node3DZ{-3, 5, 3, 0};
  m.Header.NumParts = 2;
  m.Parts.Redim(1);
  m.Parts(0) = Part3DZ{0, 0, 11, 13, 15};
  const Model3DZ before = m;
  ASSERT_TRUE(Rescale_Nodes(m, 1.5));
  // The products are 4.5, -4.5 and 7.5, and they become 4, -4 and 8. Rounding halves away from
  // zero would give 5 and -5, and cutting off the fraction would give 7 for Z, so the three values
  // together pin down the rounding rule.
  EXPECT_EQ(m.Nodes(1).X, 4);
  EXPECT_EQ(m.Nodes(1).Y, -4);
  EXPECT_EQ(m.Nodes(1).Z, 8);
  EXPECT_EQ(m.Parts, before.Parts);
  // The stored radius is not recomputed after scaling, even though the nodes now lie at other
  // distances.
  EXPECT_EQ(m.Header.Radius, before.Header.Radius);
  ExpectSound(m);
  // A factor of 0 is a valid number and is accepted; it gathers the nodes at the origin.
  ASSERT_TRUE(Rescale_Nodes(m, 0));
  EXPECT_EQ(m.Nodes(1), (Node3DZ{0, 0, 0, 0}));
}

TEST_F(EditTest, RescalePastSixteenBitsOrByNoNumberIsRefusedWithAMessage) {
  // 20000 times 2 or -2 leaves the range at either end. NaN needs care: comparisons such as
  // "greater than the maximum" are false for it, so a range check written that way would let it
  // through.
  for (double factor : {2.0, -2.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
    // The log lives as long as the test, so it is emptied in each round to let the check below
    // expect exactly one message.
    messages_.shown.clear();
    Model3DZ m = NodesAtX({1, 2, 20000}, {0, 1, 2});
    const Model3DZ before = m;
    EXPECT_FALSE(Rescale_Nodes(m, factor)) << factor;
    EXPECT_EQ(m, before) << factor;
    EXPECT_EQ(messages_.Texts(), std::vector<std::string>{kMsgScaleOutOfRange}) << factor;
  }
  Model3DZ m = NodesAtX({-16384, 2, 10}, {0, 1, 2});
  EXPECT_TRUE(Rescale_Nodes(m, 2.0));  // -32768 still fits
  EXPECT_EQ(m.Nodes(0).X, -32768);
}

// ---------------------------------------------------------------------------
// Nudging a node through the Nodes page.

TEST_F(EditTest, NudgeStepsTheAxisUpDownWhichStoresIntoTheShownNode) {
  Model3DZ m = MakeModel(6, {{Poly({1, 2, 3})}});
  test::FakeEditWindow window;
  // The record has to be set before ShowNode, which reads the node's coordinates from it.
  window.record = &m;
  window.ShowNode(3);
  const Model3DZ before = m;
  // Node 1 is passed while node 3 is shown. The nudge only steps the up-down, and the up-down's
  // change handler stores into the shown node, so node 3 moves from Y = -3 to 4.
  ASSERT_TRUE(Nudge_Node_UpDown(m, 1, 30001, 7));  // the node argument is not consulted
  EXPECT_EQ(m.Nodes(3).Y, before.Nodes(3).Y + 7);
  EXPECT_EQ(m.Nodes(1), before.Nodes(1));
  EXPECT_EQ(window.upd_4_y.Value(), before.Nodes(3).Y + 7);
  // One entry is expected because ShowNode fills the controls without logging. It also shows that
  // the nudge sets only the up-down of its own axis.
  EXPECT_EQ(window.calls, std::vector<std::string>{"value upd_4_y " + std::to_string(before.Nodes(3).Y + 7)});
  ASSERT_TRUE(Nudge_Node_UpDown(m, 3, 30000, -2));
  ASSERT_TRUE(Nudge_Node_UpDown(m, 3, 30002, 1));
  EXPECT_EQ(m.Nodes(3).X, before.Nodes(3).X - 2);
  EXPECT_EQ(m.Nodes(3).Z, before.Nodes(3).Z + 1);
  // 30004 matches no axis, so no up-down is stepped.
  EXPECT_FALSE(Nudge_Node_UpDown(m, 3, 30004, 1));
  ExpectSound(m);
}

TEST_F(EditTest, WithoutAWindowThereIsNoUpDownToNudge) {
  Model3DZ m = MakeModel(6, {{Poly({1, 2, 3})}});
  const Model3DZ before = m;
  // No FakeEditWindow is alive in this test, so the call finds no control to step. It must not
  // fall back on changing the node directly.
  EXPECT_FALSE(Nudge_Node_UpDown(m, 2, 30000, 3));
  EXPECT_EQ(m, before);
}

TEST_F(EditTest, NudgePastTheUpDownsRangeLeavesUpDownAndNode) {
  Model3DZ m = MakeModel(6, {{Poly({1, 2, 3})}});
  test::FakeEditWindow window;
  window.record = &m;
  // The coordinate is changed before ShowNode, so that the up-down starts from 32760 and not from
  // the node's original X of 20.
  m.Nodes(2).X = 32760;
  window.ShowNode(2);
  const Model3DZ before = m;
  EXPECT_FALSE(Nudge_Node_UpDown(m, 2, 30000, 8));  // 32768 is past the up-down's 32767
  EXPECT_EQ(m, before);
  // The up-down must keep its value along with the node. If only one of them changed, the page
  // would show a coordinate that the record does not hold.
  EXPECT_EQ(window.upd_4_x.Value(), 32760);
  EXPECT_TRUE(Nudge_Node_UpDown(m, 2, 30000, 7));
  EXPECT_EQ(m.Nodes(2).X, 32767);
  EXPECT_TRUE(messages_.shown.empty());
}

// ---------------------------------------------------------------------------
// Node maintenance.

// Nodes 0 to 5, the faces use 0, 2, 3 and 5.
Model3DZ SixNodesFourUsed() { return MakeModel(6, {{Poly({0, 2, 3})}, {Line(5, 2), Poly({3, 0, 5, 2})}}); }

TEST_F(EditTest, BothRemovalsAskFirstWithTheNumberOfUnusedNodes) {
  struct Case {
    bool zero;
    const char* question;
    const char* title;
  };
  // Nodes 1 and 4 stand at no corner, hence the 2 in both questions. The flag selects the wording
  // and the title as well as what is done after Yes.
  for (const Case& c : {Case{false, "Do you want to delete all 2 unused nodes?", "Delete Nodes?"},
                        Case{true, "Do you want to set all 2 unused nodes to ZERO?", "Zero Nodes?"}}) {
    messages_.shown.clear();
    Model3DZ m = SixNodesFourUsed();
    // MessageLog answers Yes unless a test sets another answer, so the removal goes through.
    ASSERT_TRUE(Remove_Unused_Nodes(m, c.zero));
    ASSERT_EQ(messages_.shown.size(), 1u) << c.title;
    EXPECT_EQ(messages_.shown[0].text, c.question);
    EXPECT_EQ(messages_.shown[0].title, c.title);
    EXPECT_EQ(messages_.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages_.shown[0].icon, MsgIcon::None);
  }
}

TEST_F(EditTest, DeleteUnusedNodesClosesTheGapsAndRenumbersTheCorners) {
  Model3DZ m = SixNodesFourUsed();
  test::FakeEditWindow window;
  const Model3DZ before = m;
  ASSERT_TRUE(Remove_Unused_Nodes(m, false));
  EXPECT_EQ(m.Header.NumNodes, 4);
  // Four nodes plus the spare entry that has to follow them.
  EXPECT_EQ(m.Nodes.size(), 5u);
  // Position k holds the old number of the node that is now k: old node 2 becomes 1, 3 becomes 2
  // and 5 becomes 3.
  const int former[] = {0, 2, 3, 5};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(m.Nodes(k), before.Nodes(former[k])) << k;
  // Corners must be renumbered together with the shift. The line on 5 and 2 now reads 3 and 1, and
  // the polygon on 3, 0, 5, 2 reads 2, 0, 3, 1, so each corner still points at the same
  // coordinates.
  EXPECT_EQ(Nodes(m.Elements(0).Faces(0)), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Nodes(m.Elements(1).Faces(0)), (std::vector<int>{3, 1}));
  EXPECT_EQ(Nodes(m.Elements(1).Faces(1)), (std::vector<int>{2, 0, 3, 1}));
  // The node selector's maximum is the highest node number, one less than the new count of 4.
  EXPECT_EQ(window.calls, std::vector<std::string>{"max upd_4_node 3"});
  ExpectSound(m);
}

TEST_F(EditTest, ZeroUnusedNodesZeroesThemAndKeepsTheNumbers) {
  Model3DZ m = SixNodesFourUsed();
  test::FakeEditWindow window;
  const Model3DZ before = m;
  ASSERT_TRUE(Remove_Unused_Nodes(m, true));
  EXPECT_EQ(m.Header.NumNodes, 6);
  for (int k : {1, 4}) EXPECT_EQ(m.Nodes(k), (Node3DZ{0, 0, 0, 0})) << k;
  for (int k : {0, 2, 3, 5}) EXPECT_EQ(m.Nodes(k), before.Nodes(k)) << k;
  // No node changes its number here, so the faces must stay exactly as they were.
  EXPECT_EQ(m.Elements, before.Elements);
  // The node count is unchanged, so the selector's range has no reason to be set.
  EXPECT_TRUE(window.calls.empty());
  ExpectSound(m);
}

TEST_F(EditTest, AnsweringNoToEitherQuestionChangesNothing) {
  messages_.answer = [] { return MsgAnswer::No; };
  for (bool zero : {true, false}) {
    Model3DZ m = SixNodesFourUsed();
    const Model3DZ before = m;
    EXPECT_FALSE(Remove_Unused_Nodes(m, zero));
    EXPECT_EQ(m, before);
  }
  // One question per call: the answer No ends the operation without asking again.
  EXPECT_EQ(messages_.shown.size(), 2u);
}

TEST_F(EditTest, WhenEveryNodeIsUsedTheQuestionSpeaksOfNoneAndYesChangesNothing) {
  Model3DZ m = MakeModel(3, {{Poly({0, 1, 2})}});
  const Model3DZ before = m;
  // With nothing to remove the question is still asked, with a count of 0, and Yes counts as
  // success.
  EXPECT_TRUE(Remove_Unused_Nodes(m, false));
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{"Do you want to delete all 0 unused nodes?"});
  EXPECT_EQ(m, before);
}

TEST_F(EditTest, ANodeOnlyANullFaceUsesIsDeletedAndTheNullFaceKeepsItsNumbers) {
  Model3DZ m = MakeModel(5, {{Poly({0, 1, 4}), Poly({1, 4, 0})}});
  // A face turned NULL keeps its corners, which may name any node.
  m.Elements(0).Faces(1).Type = kTypeNull;
  // Nodes 0, 1 and 4 are held by the visible face. Node 3 now stands only in the NULL face and
  // node 2 nowhere, which gives the 2 unused nodes in the question.
  m.Elements(0).Faces(1).NodeIdx(0) = 3;
  ASSERT_TRUE(Remove_Unused_Nodes(m, false));
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{"Do you want to delete all 2 unused nodes?"});
  EXPECT_EQ(m.Header.NumNodes, 3);
  EXPECT_EQ(Nodes(m.Elements(0).Faces(0)), (std::vector<int>{0, 1, 2}));
  // The NULL face is skipped by the renumbering, so 3 and 4 remain although only nodes 0 to 2
  // exist now. The record still passes the check because a NULL face's corners are not held to the
  // node count; Set_Face_Type has to deal with them when the face becomes visible again.
  EXPECT_EQ(Nodes(m.Elements(0).Faces(1)), (std::vector<int>{3, 4, 0}));
  ExpectSound(m);
}

TEST_F(EditTest, ACornerThatNamesNoNodeEndsTheRemovalBeforeTheQuestion) {
  // 6 is the spare's index and therefore the nearest number that names no node, 7 lies just past
  // the list, and 200 lies far past it.
  for (uint8_t bad : {uint8_t(6), uint8_t(7), uint8_t(200)}) {
    Model3DZ m = SixNodesFourUsed();
    m.Elements(1).Faces(1).NodeIdx(2) = bad;
    const Model3DZ before = m;
    for (bool zero : {true, false}) EXPECT_FALSE(Remove_Unused_Nodes(m, zero)) << int{bad};
    EXPECT_EQ(m, before);
  }
  // The corners are checked before the question is put, so the user is not asked about a removal
  // that cannot be carried out.
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(EditTest, AppendNodeAddsOneAtTheOriginAndSelectsIt) {
  Model3DZ m = MakeModel(40, {{Poly({0, 1, 2})}});
  m.Nodes(40) = Node3DZ{1, 2, 3, 4};  // what a deletion may leave in the spare
  test::FakeEditWindow window;
  // This gives the selector the range that fits forty nodes. The log is cleared next, because
  // setting the maximum is itself logged.
  window.upd_4_node.SetMax(39);
  window.calls.clear();
  window.record = &m;
  ASSERT_TRUE(Append_Node(m));
  EXPECT_EQ(m.Header.NumNodes, 41);
  EXPECT_EQ(m.Nodes.size(), 42u);
  // The new node takes over the entry that was the spare. It has to be zeroed explicitly, or the
  // 1, 2, 3, 4 put there above would turn up as its coordinates.
  EXPECT_EQ(m.Nodes(40), (Node3DZ{0, 0, 0, 0}));
  // The order matters: an up-down refuses a value outside its range, so selecting node 40 while
  // the maximum is still 39 would fail. The maximum has to be raised first.
  EXPECT_EQ(window.calls, (std::vector<std::string>{"max upd_4_node 40", "value upd_4_node 40"}));
  EXPECT_EQ(window.upd_4_node.Value(), 40);
  ExpectSound(m);
}

TEST_F(EditTest, AppendNodeAtTheLimitsIsRefusedWithAMessage) {
  // The count is set directly to the highest one allowed, 32767, with a node list sized to match,
  // instead of appending thousands of nodes.
  Model3DZ full = MakeModel(0, {{Null()}});
  full.Header.NumNodes = 32767;
  full.Nodes.Redim(32767);
  Model3DZ before = full;
  EXPECT_FALSE(Append_Node(full));
  EXPECT_EQ(full, before);

  // A part file whose next node would pass the bytes a file can address.
  Model3DZ big = FilledModel(7);
  before = big;
  EXPECT_FALSE(Append_Node(big));
  EXPECT_EQ(big, before);
  // Both refusals are checked in one list: the first call runs into the node count, the second
  // into the file length, and each shows one message with its own reason.
  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{kMsgNodeLimit, kMsgFileFull}));
}

// ---------------------------------------------------------------------------
// Corner lists.

Model3DZ TenToThirteen() {
  // Nodes and both maps have distinct values at every corner, so a swap that forgot one of the
  // lists would be seen.
  return MakeModel(20, {{MakeFace({kTypeTexturedPoly, {10, 11, 12, 13}, {0, 50, 100, 150}, {5, 6, 7, 8}})}});
}

TEST_F(EditTest, SwapExchangesTwoCornersWithBothMaps) {
  Model3DZ m = TenToThirteen();
  ASSERT_TRUE(Swap_Face_Nodes(m, 0, 1, 2));
  const Face3DZ& f = m.Elements(0).Faces(0);
  EXPECT_EQ(Nodes(f), (std::vector<int>{10, 12, 11, 13}));
  // The last number is the spare entry, which takes no part in the swap.
  EXPECT_EQ(Entries(f.XMap), (std::vector<int>{0, 100, 50, 150, 0}));
  EXPECT_EQ(Entries(f.YMap), (std::vector<int>{5, 7, 6, 8, 0}));
  ExpectSound(m);
}

TEST_F(EditTest, SwapWithAPositionOutsideTheFaceChangesNothing) {
  Model3DZ m = TenToThirteen();
  const Model3DZ before = m;
  // Position 4 is the spare of this four-cornered face: it exists in the list but is no corner, so
  // the limit is NodeCount and not the list's size. The other pairs are negative and far past the
  // end.
  for (auto [a, b] : {std::pair{3, 4}, std::pair{-1, 0}, std::pair{0, 200}})
    EXPECT_FALSE(Swap_Face_Nodes(m, 0, static_cast<int16_t>(a), static_cast<int16_t>(b)));
  EXPECT_EQ(m, before);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(EditTest, SwapOnAFaceWithoutMapListsGivesItZeroMaps) {
  Model3DZ m = MakeModel(20, {{Poly({4, 5, 6, 7}, kTypeColouredPoly)}});
  // This confirms the starting point of the test: a coloured polygon from MakeFace has no map
  // lists, so the swap has to create them before it can exchange map entries.
  ASSERT_TRUE(m.Elements(0).Faces(0).XMap.empty());
  ASSERT_TRUE(Swap_Face_Nodes(m, 0, 2, 3));
  const Face3DZ& f = m.Elements(0).Faces(0);
  EXPECT_EQ(Nodes(f), (std::vector<int>{4, 5, 7, 6}));
  EXPECT_EQ(Entries(f.XMap), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Entries(f.YMap), (std::vector<int>{0, 0, 0, 0, 0}));
  ExpectSound(m);
}

TEST_F(EditTest, AddAppendsACornerOnNodeZeroWithZeroMaps) {
  // The result is the same for each of these types, including those that store one map or none:
  // both lists are brought to the size of the node list.
  for (uint8_t type : {kTypeColouredPoly, kTypeGouraudPoly, kTypeTexturedPoly, uint8_t(0)}) {
    Model3DZ m = MakeModel(8, {{Poly({4, 5, 6}, type)}});
    ASSERT_TRUE(Add_Face_Node(m, 0)) << int{type};
    const Face3DZ& f = m.Elements(0).Faces(0);
    EXPECT_EQ(Nodes(f), (std::vector<int>{4, 5, 6, 0}));
    // Four corners and the spare.
    EXPECT_EQ(f.NodeIdx.size(), 5u);
    EXPECT_EQ(f.XMap.size(), 5u);
    EXPECT_EQ(f.YMap.size(), 5u);
    EXPECT_EQ(f.XMap(3), 0);
    EXPECT_EQ(f.YMap(3), 0);
    ExpectSound(m);
  }
}

TEST_F(EditTest, DeleteMovesTheLaterCornersDownWithTheirMaps) {
  struct Case {
    int16_t position;
    std::vector<int> nodes, xmap;
  };
  // Deleting position 1 removes node 11 along with its map value 50 and pulls the later ones down.
  // Position 9 lies past the end of a five-cornered face: the count still drops by one, so the
  // last corner goes, just as with position 4.
  for (const Case& c : {Case{1, {10, 12, 13, 14}, {0, 100, 150, 200}}, Case{0, {11, 12, 13, 14}, {50, 100, 150, 200}},
                        Case{4, {10, 11, 12, 13}, {0, 50, 100, 150}}, Case{9, {10, 11, 12, 13}, {0, 50, 100, 150}}}) {
    Model3DZ m = MakeModel(20, {{Poly({10, 11, 12, 13, 14})}});
    ASSERT_TRUE(Delete_Face_Node(m, 0, c.position)) << c.position;
    const Face3DZ& f = m.Elements(0).Faces(0);
    EXPECT_EQ(f.NodeCount, 4) << c.position;
    EXPECT_EQ(Nodes(f), c.nodes) << c.position;
    // Only the four maps in use are compared; what is left in the spare entry is not part of the
    // rule.
    std::vector<int> xmap(f.XMap.begin(), f.XMap.begin() + 4);
    EXPECT_EQ(xmap, c.xmap) << c.position;
    EXPECT_EQ(f.YMap.size(), 5u);
    ExpectSound(m);
  }
}

TEST_F(EditTest, DeleteAtThreeCornersShowsTheMessageEachTimeAndKeepsThem) {
  Model3DZ m = MakeModel(5, {{Poly({1, 2, 3}, kTypeColouredPoly)}});
  const Model3DZ before = m;
  EXPECT_FALSE(Delete_Face_Node(m, 0, 0));
  EXPECT_FALSE(Delete_Face_Node(m, 0, 2));
  EXPECT_EQ(m, before);
  // The message is shown on each refused attempt and not just on the first.
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text,
            "Cannot Delete Any More Pints.  Hmm. Pints.  Beer.  No wonder this thing never gets finished!");
  EXPECT_EQ(messages_.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(messages_.shown[0].icon, MsgIcon::None);
  EXPECT_EQ(messages_.shown[0].title, "Wirevane");
}

TEST_F(EditTest, CornerOperationsThatWouldBreakTheFaceAreRefusedWithAReason) {
  struct Case {
    const char* what;
    Face3DZ face;
    int nodes;
    bool add;  // else delete position 0
    const char* message;
  };
  // 255 is the most corners a byte can count. They all stand on node 1, which exists in the
  // four-node records used below.
  Face3DZ full = Poly(std::vector<uint8_t>(255, 1));
  // Lines and hardpoints have a fixed number of corners, so adding and deleting are refused for
  // the same reason. A new corner goes on node 0, so adding also needs a part file with at least
  // one node.
  std::vector<Case> cases{
      {"line, add", Line(1, 2), 4, true, kMsgFixedCorners},
      {"line, delete", Line(1, 2), 4, false, kMsgFixedCorners},
      {"hardpoint, add", Hardpoint(1, 30), 4, true, kMsgFixedCorners},
      {"hardpoint, delete", Hardpoint(1, 30), 4, false, kMsgFixedCorners},
      {"255 corners, add", full, 4, true, kMsgCornerLimit},
      {"no corner, delete", Poly({}, kTypeColouredPoly), 4, false, kMsgNoCornerLeft},
      {"no node, add", Poly({}, kTypeColouredPoly), 0, true, kMsgNoNodes},
  };
  for (const Case& c : cases) {
    messages_.shown.clear();
    Model3DZ m = MakeModel(c.nodes, {{c.face}});
    const Model3DZ before = m;
    EXPECT_FALSE(c.add ? Add_Face_Node(m, 0) : Delete_Face_Node(m, 0, 0)) << c.what;
    EXPECT_EQ(m, before) << c.what;
    EXPECT_EQ(messages_.Texts(), std::vector<std::string>{c.message}) << c.what;
  }
}

TEST_F(EditTest, APolygonWithFewerThanThreeCornersLosesOneADeletion) {
  // The refusal at three corners is for exactly three. A polygon that already has fewer may be cut
  // down further until none is left.
  Model3DZ m = MakeModel(5, {{Poly({1, 2}, kTypeColouredPoly)}});
  ASSERT_TRUE(Delete_Face_Node(m, 0, 0));
  EXPECT_EQ(Nodes(m.Elements(0).Faces(0)), std::vector<int>{2});
  ASSERT_TRUE(Delete_Face_Node(m, 0, 0));
  EXPECT_EQ(m.Elements(0).Faces(0).NodeCount, 0);
  ExpectSound(m);
  // With no corner left, the refusal holds whatever position is given, even a negative one.
  EXPECT_FALSE(Delete_Face_Node(m, 0, 0));
  EXPECT_FALSE(Delete_Face_Node(m, 0, -1));
}

TEST_F(EditTest, AddingACornerToAFullPartFileIsRefused) {
  Model3DZ m = FilledModel(2);  // a textured corner takes three bytes
  // The record has to fit before the operation, or the refusal below would prove nothing about the
  // added corner.
  ASSERT_LE(EncodedLength(m), kMaxPartFileLength);
  const Model3DZ before = m;
  EXPECT_FALSE(Add_Face_Node(m, 0));
  EXPECT_EQ(m, before);
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{kMsgFileFull});
}

// ---------------------------------------------------------------------------
// Face type.

TEST_F(EditTest, TypeRowsGiveTheirTypeCodes) {
  // Up to row 5 the type is the row plus one, so no selection (-1) gives type 0. Row 6 and
  // anything above it give 255, the NULL type.
  const std::vector<std::pair<int, int>> rows{{-1, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4},
                                              {4, 5}, {5, 6}, {6, 255}, {7, 255}, {300, 255}};
  for (auto [row, type] : rows) EXPECT_EQ(TypeOfRow(row), type) << row;
}

TEST_F(EditTest, ATypeChangeSizesTheCornersForTheNewType) {
  struct Case {
    const char* what;
    Face3DZ face;
    int16_t row;
    int type;
    std::vector<int> nodes;
    size_t xmap, ymap;  // list sizes after
  };
  // Going to fewer corners cuts the node list but leaves the maps long: five corners turned into a
  // line keep map lists of 6. Going to more corners pads up to three, and a list the new type
  // stores is made or sized to the corner count plus the spare. A Gouraud face therefore gets an
  // XMap and no YMap.
  const std::vector<Case> cases{
      {"textured with five corners to a line", Poly({1, 2, 3, 4, 5}), 0, 1, {1, 2}, 6, 6},
      {"textured to a hardpoint", Poly({1, 2, 3, 4, 5}), 1, 2, {1}, 6, 6},
      {"a line read from a file to textured", Line(7, 8), 4, 5, {7, 8, 0}, 4, 4},
      {"a line to a coloured polygon", Line(7, 8), 2, 3, {7, 8, 0}, 0, 0},
      {"a line to Gouraud", Line(7, 8), 3, 4, {7, 8, 0}, 4, 0},
      {"textured to NULL", Poly({1, 2, 3, 4}), 6, 255, {1, 2, 3, 4}, 5, 5},
      {"coloured to no row (type 0)", Poly({1, 2, 3, 4}, kTypeColouredPoly), -1, 0, {1, 2, 3, 4}, 5, 5},
      {"polygon to polygon keeps its corners", Poly({1, 2, 3, 4}), 5, 6, {1, 2, 3, 4}, 5, 5},
  };
  for (const Case& c : cases) {
    Model3DZ m = MakeModel(10, {{c.face}});
    const Face3DZ before = m.Elements(0).Faces(0);
    ASSERT_TRUE(Set_Face_Type(m, c.row, 0)) << c.what;
    const Face3DZ& f = m.Elements(0).Faces(0);
    EXPECT_EQ(f.Type, c.type) << c.what;
    EXPECT_EQ(Nodes(f), c.nodes) << c.what;
    EXPECT_EQ(f.NodeIdx.size(), c.nodes.size() + 1) << c.what;
    EXPECT_EQ(f.XMap.size(), c.xmap) << c.what;
    EXPECT_EQ(f.YMap.size(), c.ymap) << c.what;
    // Attributes and action code survive a change of type, including a change to a type that does
    // not store them. Reset_Face_Nodes is the operation that clears attributes.
    EXPECT_EQ(f.Att1, before.Att1) << c.what;
    EXPECT_EQ(f.Att2, before.Att2) << c.what;
    EXPECT_EQ(f.Action, before.Action) << c.what;
    ExpectSound(m);
  }
}

TEST_F(EditTest, ATypeChangeNeverRevealsACornerOnANodeThatIsGone) {
  // A line whose hidden third entry and a NULL face whose corners still name
  // nodes 7 and 9, in a part file that has five nodes left.
  Model3DZ m = MakeModel(5, {{Line(1, 2), Poly({0, 7, 9, 3})}});
  // Entry 2 is the line's spare. Widening the line to three corners turns it into a real corner,
  // so whatever stands there would come into view.
  m.Elements(0).Faces(0).NodeIdx(2) = 9;
  m.Elements(0).Faces(1).Type = kTypeNull;
  ASSERT_TRUE(Set_Face_Type(m, 2, 0));
  // The revealed 9 is brought down to 4, the last node of the five. The visible corners 1 and 2
  // are left as they were.
  EXPECT_EQ(Nodes(m.Elements(0).Faces(0)), (std::vector<int>{1, 2, 4}));
  ASSERT_TRUE(Set_Face_Type(m, 4, 1));
  // The same limit applies to a NULL face that becomes visible: 7 and 9 both turn into 4, while 0
  // and 3 already name nodes and stay.
  EXPECT_EQ(Nodes(m.Elements(0).Faces(1)), (std::vector<int>{0, 4, 4, 3}));
  ExpectSound(m);
  // Both calls refuse a face with a corner that names no node, so their success shows that the
  // type changes left none behind.
  EXPECT_TRUE(Move_Element_Nodes(m, 1, 30000, 3));
  EXPECT_TRUE(Remove_Unused_Nodes(m, false));
  ExpectSound(m);
}

TEST_F(EditTest, ATypeChangeWithoutNodesGoesOnlyToNull) {
  Model3DZ m = MakeModel(0, {{Null()}});
  const Model3DZ before = m;
  // A textured face needs corners, and there is no node for them to stand on. The change to NULL
  // further down needs none and is allowed.
  EXPECT_FALSE(Set_Face_Type(m, 4, 0));
  EXPECT_EQ(m, before);
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{kMsgNoNodes});
  EXPECT_TRUE(Set_Face_Type(m, 6, 0));
  ExpectSound(m);
  // -1 stands for no selection and is the lowest row accepted.
  EXPECT_FALSE(Set_Face_Type(m, -2, 0));
}

TEST_F(EditTest, ResetGivesTheDefaultCornersOfTheType) {
  struct Case {
    uint8_t type;
    int nodes;  // in the part file
    std::vector<int> corners;
    std::vector<int> xmap;  // after, or empty when untouched
    std::vector<int> ymap;
    int att1, att2;
  };
  // Corner k is put on node k, or on the last node when there are too few: two nodes give 0, 1, 1
  // and one node gives 0, 0, 0. Where a map is reset, its value is k as well, whatever the node.
  // Att1 survives only for Gouraud, and Att2 is cleared only for textured and NULL, so the 7 and 9
  // that Poly sets tell these cases apart.
  const std::vector<Case> cases{
      {kTypeLine, 9, {0, 0}, {}, {}, 0, 9},
      {kTypeHardpoint, 9, {0}, {}, {}, 0, 9},
      {kTypeColouredPoly, 9, {0, 1, 2}, {}, {}, 0, 9},
      {kTypeGouraudPoly, 9, {0, 1, 2}, {0, 1, 2, 0}, {}, 7, 9},
      {kTypeTexturedPoly, 9, {0, 1, 2}, {0, 1, 2, 0}, {0, 1, 2, 0}, 0, 0},
      {kTypeNull, 9, {0, 1, 2}, {0, 1, 2, 0}, {0, 1, 2, 0}, 0, 0},
      {kTypeColouredPoly, 2, {0, 1, 1}, {}, {}, 0, 9},  // fewer nodes than corners
      {kTypeTexturedPoly, 1, {0, 0, 0}, {0, 1, 2, 0}, {0, 1, 2, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    Model3DZ m = MakeModel(c.nodes, {{Poly({0, 0, 0, 0, 0, 0})}});
    // A reference into the record, so the checks after the reset read the stored face. The copy
    // taken below keeps the state before it.
    Face3DZ& f = m.Elements(0).Faces(0);
    f.Type = c.type;  // as the binding stores a new type before it resets
    const Face3DZ before = f;
    ASSERT_TRUE(Reset_Face_Nodes(m, 0, 0)) << int{c.type};
    EXPECT_EQ(Nodes(f), c.corners) << int{c.type};
    EXPECT_EQ(f.NodeIdx.size(), c.corners.size() + 1);
    EXPECT_EQ(f.NodeIdx(static_cast<long long>(c.corners.size())), 0);
    // An empty list in the table means that the reset must not touch this map; it is then compared
    // with the six-cornered one from before.
    EXPECT_EQ(Entries(f.XMap), c.xmap.empty() ? Entries(before.XMap) : c.xmap) << int{c.type};
    EXPECT_EQ(Entries(f.YMap), c.ymap.empty() ? Entries(before.YMap) : c.ymap) << int{c.type};
    EXPECT_EQ(f.Att1, c.att1) << int{c.type};
    EXPECT_EQ(f.Att2, c.att2) << int{c.type};
    ExpectSound(m);
  }
  Model3DZ none = MakeModel(0, {{Line(0, 0)}});
  const Model3DZ before = none;
  // Even a line whose corners read 0 is refused here, because node 0 does not exist in a part file
  // without nodes.
  EXPECT_FALSE(Reset_Face_Nodes(none, 0, 0));
  EXPECT_FALSE(Reset_Face_Nodes(none, 0, 1));
  EXPECT_FALSE(Reset_Face_Nodes(none, 1, 0));
  EXPECT_EQ(none, before);
}

// ---------------------------------------------------------------------------
// Duplicating.

TEST_F(EditTest, ADuplicatePiggybackGoesAtTheEndOfItsElement) {
  Model3DZ m = FiveElements();
  const Model3DZ before = m;
  // 302 is face 2 of element 3. The copy does not go next to its source but behind face 303, so no
  // existing face changes its ID.
  ASSERT_TRUE(Duplicate_Face(m, true, 302));
  const Element3DZ& el = m.Elements(3);
  EXPECT_EQ(el.FaceCount, 5);
  EXPECT_EQ(el.Faces.size(), 6u);
  EXPECT_EQ(el.Faces(4).ID, 304);
  EXPECT_EQ(Nodes(el.Faces(4)), Nodes(el.Faces(2)));
  EXPECT_EQ(el.Faces(4).Att1, el.Faces(2).Att1);
  EXPECT_EQ(m.Header.NumElements, 5);
  EXPECT_EQ(m.Planes, before.Planes);
  ExpectSound(m);
  // ID 0 is the own face of element 0, not a piggyback. It can be a source too, and its copy
  // becomes the element's first piggyback.
  ASSERT_TRUE(Duplicate_Face(m, true, 0));
  EXPECT_EQ(m.Elements(0).FaceCount, 2);
  EXPECT_EQ(Nodes(m.Elements(0).Faces(1)), Nodes(m.Elements(0).Faces(0)));
  EXPECT_EQ(m.Elements(0).Faces(1).ID, 1);
  ExpectSound(m);
}

TEST_F(EditTest, ADuplicateNewElementTakesThePlaneOfTheSourcesElementAndNoLink) {
  std::vector<std::vector<Face3DZ>> els(10, std::vector<Face3DZ>{Poly({1, 2, 3})});
  els[3].push_back(Poly({4, 5, 6, 7}));
  Model3DZ m = MakeModel(10, els);
  const Model3DZ before = m;
  ASSERT_TRUE(Duplicate_Face(m, false, 301));
  EXPECT_EQ(m.Header.NumElements, 11);
  // Four lists run parallel to the elements, and each needs eleven entries and its spare. If one
  // were left behind, the element number would index past its end.
  for (size_t size : {m.Elements.size(), m.Planes.size(), m.RSLinks.size(), m.ElemOffset.size()}) EXPECT_EQ(size, 12u);
  EXPECT_EQ(m.Elements(10).FaceCount, 1);
  EXPECT_EQ(m.Elements(10).Faces.size(), 2u);
  EXPECT_EQ(m.Elements(10).Faces(0).ID, 1000);
  EXPECT_EQ(Nodes(m.Elements(10).Faces(0)), (std::vector<int>{4, 5, 6, 7}));
  // The plane belongs to the element and not to the face: the source is piggyback 301, so the
  // plane comes from element 3, whose D is 1003.
  EXPECT_EQ(m.Planes(10), m.Planes(3));
  EXPECT_EQ(m.RSLinks(10), (RSLink{kNoLink, kNoLink}));
  EXPECT_EQ(m.RSRoot, before.RSRoot);
  // Neither the root nor an older element is made to point at the new one, so it stands outside
  // the link tree until it is linked.
  for (int e = 0; e < 10; ++e) EXPECT_EQ(m.RSLinks(e), before.RSLinks(e));
  ExpectSound(m);
  ASSERT_TRUE(Duplicate_Face(m, false, 0));
  EXPECT_EQ(m.Header.NumElements, 12);
  EXPECT_EQ(m.Planes(11), m.Planes(0));
  ExpectSound(m);
}

TEST_F(EditTest, ACopyTakesWhatItsTypeStores) {
  struct Case {
    const char* what;
    Face3DZ source;
    int count;
    bool xmap, ymap, att1, att2;
  };
  // A face turned NULL keeps its corners (set after the record is made,
  // since a NULL face among others does not come back from a file).
  Face3DZ nullWithCorners = Poly({1, 2, 3, 4});
  // Each row says which lists and attributes the copy takes. A Gouraud copy has an XMap but
  // neither attribute, and a NULL copy takes everything, including its corners.
  const std::vector<Case> cases{
      {"line", Line(1, 2), 2, false, false, true, false},
      {"hardpoint", Hardpoint(3, 25), 1, false, false, true, false},
      {"coloured", Poly({1, 2, 3, 4}, kTypeColouredPoly), 4, false, false, true, false},
      {"Gouraud", Poly({1, 2, 3, 4}, kTypeGouraudPoly), 4, true, false, false, false},
      {"textured", Poly({1, 2, 3, 4}), 4, true, true, true, true},
      {"type 0", Poly({1, 2, 3}, 0), 3, true, true, true, true},
      {"NULL", nullWithCorners, 4, true, true, true, true},
  };
  for (const Case& c : cases) {
    Face3DZ source = c.source;
    // The source carries an action code and a flag, so the zeros expected in the copy show that
    // they are dropped and not just absent.
    source.Action = 146;
    source.Flag = 1;
    Model3DZ m = MakeModel(10, {{Poly({1, 2, 3}), source}});
    if (std::string(c.what) == "NULL") m.Elements(0).Faces(1).Type = kTypeNull;
    // The face is read back from the record, since its ID and Next are given there. Both
    // attributes are then set for every type, so a 0 in the copy means that the attribute was left
    // out on purpose.
    source = m.Elements(0).Faces(1);
    source.Att1 = 7;
    source.Att2 = 9;
    m.Elements(0).Faces(1) = source;
    ASSERT_TRUE(Duplicate_Face(m, true, 1)) << c.what;
    const Face3DZ& copy = m.Elements(0).Faces(2);
    EXPECT_EQ(copy.Type, source.Type) << c.what;
    EXPECT_EQ(copy.NodeCount, c.count) << c.what;
    EXPECT_EQ(copy.NodeIdx.size(), static_cast<size_t>(c.count) + 1) << c.what;
    for (int k = 0; k < c.count; ++k) EXPECT_EQ(copy.NodeIdx(k), source.NodeIdx(k)) << c.what;
    EXPECT_EQ(copy.XMap.size(), c.xmap ? static_cast<size_t>(c.count) + 1 : 0u) << c.what;
    EXPECT_EQ(copy.YMap.size(), c.ymap ? static_cast<size_t>(c.count) + 1 : 0u) << c.what;
    if (c.xmap) {
      EXPECT_EQ(copy.XMap(1), source.XMap(1)) << c.what;
    }
    EXPECT_EQ(copy.Att1, c.att1 ? 7 : 0) << c.what;
    EXPECT_EQ(copy.Att2, c.att2 ? 9 : 0) << c.what;
    EXPECT_EQ(copy.Action, 0) << c.what;
    EXPECT_EQ(copy.Flag, 0) << c.what;
    // Next is taken over from the source along with the rest, unlike the ID, the action code and
    // the flag.
    EXPECT_EQ(copy.Next, m.Elements(0).Faces(1).Next) << c.what;
    ExpectSound(m);
  }
}

TEST_F(EditTest, ACopyOfAFaceWhoseTypeNeedsAnActionCodeKeepsItsActionCode) {
  Face3DZ odd = Poly({1, 2, 3}, 40);
  odd.Action = 150;
  odd.Flag = 2;
  // Type 40 can only be saved together with an action code, so this copy keeps 150 and 2, where a
  // copy of an ordinary type starts with zeros. That holds for a piggyback and for a new element
  // alike.
  for (bool toPB : {true, false}) {
    Model3DZ m = MakeModel(5, {{odd}});
    ASSERT_TRUE(Duplicate_Face(m, toPB, 0));
    const Face3DZ& copy = toPB ? m.Elements(0).Faces(1) : m.Elements(1).Faces(0);
    EXPECT_EQ(copy.Type, 40);
    EXPECT_EQ(copy.Action, 150);
    EXPECT_EQ(copy.Flag, 2);
    ExpectSound(m);
  }
  // Such a type without an action code cannot be saved; it is not copied.
  Model3DZ m = MakeModel(5, {{odd}});
  m.Elements(0).Faces(0).Action = 0;
  const Model3DZ before = m;
  EXPECT_FALSE(Duplicate_Face(m, true, 0));
  EXPECT_EQ(m, before);
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{kMsgCopyNeedsAction});
}

TEST_F(EditTest, ACopyNeverTakesOverWhatADeletedFaceLeftInItsEntry) {
  Face3DZ marked = Poly({1, 2, 3, 4});
  marked.Action = 146;
  marked.Flag = 1;
  Model3DZ m = MakeModel(5, {{Poly({1, 2, 3}, kTypeColouredPoly), Line(0, 1), marked}});
  ASSERT_TRUE(Remove_Face(m, 2));  // the spare now holds the marked face
  // This makes sure the leftover is really there. Without it the test would pass even if the copy
  // took over the entry's old content.
  ASSERT_EQ(m.Elements(0).Faces(2).Action, 146);
  ASSERT_TRUE(Duplicate_Face(m, true, 0));
  const Face3DZ& copy = m.Elements(0).Faces(2);
  EXPECT_EQ(copy.Action, 0);
  EXPECT_EQ(copy.Flag, 0);
  // The removed face was textured and had both maps. The copied one is coloured and stores
  // neither, so any map found here would come from the removed face.
  EXPECT_TRUE(copy.XMap.empty());
  EXPECT_TRUE(copy.YMap.empty());
  ExpectSound(m);
}

TEST_F(EditTest, ANewElementAfterADeletionLinksToNothing) {
  Model3DZ m = FiveElements();
  // 2 and 3 still name elements after element 4 is gone. Links inherited from the spare would
  // therefore look valid, and only the comparison below would reveal them.
  m.RSLinks(4) = RSLink{2, 3};
  ASSERT_TRUE(Remove_Element(m, 400));  // the spare keeps the former last element's links
  ASSERT_TRUE(Duplicate_Face(m, false, 100));
  EXPECT_EQ(m.RSLinks(4), (RSLink{kNoLink, kNoLink}));
  ExpectSound(m);
}

TEST_F(EditTest, DuplicatesAtTheFormatsLimitsAreRefusedWithAReason) {
  struct Case {
    const char* what;
    Model3DZ model;
    bool toPB;
    int16_t source;
    const char* message;
  };
  std::vector<Case> cases;
  {
    // Faces 0 to 99 use up the hundred IDs between one element and the next; a further one would
    // run into the ID of element 1.
    std::vector<Face3DZ> hundred(100, Poly({1, 2, 3}));
    cases.push_back({"an element of 100 faces", MakeModel(4, {hundred}), true, 50, kMsgPiggybackLimit});
  }
  {
    // Elements 0 to 254 are the most that links can name, since 255 in a link byte means no link.
    std::vector<std::vector<Face3DZ>> els(255, std::vector<Face3DZ>{Line(1, 2)});
    cases.push_back({"255 elements", MakeModel(4, els), false, 0, kMsgElementLimit});
  }
  {
    // Element 0 holds more faces than IDs tell apart: its face 101 has the ID
    // that face 1 of element 1 would get, and its face 100 that of element 1.
    std::vector<Face3DZ> many(102, Line(1, 2));
    // Source 100 is read as face 0 of element 1, so its copy would get 101, which face 101 of
    // element 0 already has. In the next case the new element 1 would need ID 100, held by face
    // 100 of element 0.
    cases.push_back({"a taken piggyback ID", MakeModel(4, {many, {Line(1, 2)}}), true, 100, kMsgFaceIDTaken});
    cases.push_back({"a taken element ID", MakeModel(4, {many}), false, 0, kMsgFaceIDTaken});
  }
  {
    // Element 327 with 68 faces reaches ID 32767; a 69th would pass it.
    Model3DZ m = MakeModel(4, {{Line(1, 2)}});
    // The record is enlarged by hand. 328 elements are more than a new element could be added to,
    // but this case adds a piggyback, for which only the ID counts: 327 * 100 + 68 is 32768.
    m.Header.NumElements = 328;
    m.Elements.Redim(328);
    m.Planes.Redim(328);
    m.RSLinks.Redim(328);
    m.ElemOffset.Redim(328);
    for (int e = 1; e < 328; ++e) m.Elements(e) = m.Elements(0);
    m.Elements(327).FaceCount = 68;
    m.Elements(327).Faces.Redim(68);
    for (int f = 1; f < 68; ++f) m.Elements(327).Faces(f) = m.Elements(0).Faces(0);
    // The entries copied above all carry the ID of the first face. AsReadBack gives each one the
    // ID, Next and offset it would have after a read, so the record is consistent before the
    // refusal is tried.
    m = AsReadBack(m);
    cases.push_back({"an ID past 32767", m, true, 32700, kMsgFaceIDLimit});
  }
  {
    // The copy of the textured triangle takes 13 bytes; an element 16 more.
    cases.push_back({"a full file, piggyback", FilledModel(12), true, 0, kMsgFileFull});
    cases.push_back({"a full file, new element", FilledModel(29), false, 0, kMsgFileFull});
  }
  for (Case& c : cases) {
    messages_.shown.clear();
    const Model3DZ before = c.model;
    EXPECT_FALSE(Duplicate_Face(c.model, c.toPB, c.source)) << c.what;
    EXPECT_EQ(c.model, before) << c.what;
    EXPECT_EQ(messages_.Texts(), std::vector<std::string>{c.message}) << c.what;
  }
}

TEST_F(EditTest, ADuplicateOfAFaceIDThatNamesNoFaceChangesNothing) {
  Model3DZ m = FiveElements();
  const Model3DZ before = m;
  for (int16_t id : {int16_t(-1), int16_t(5), int16_t(304), int16_t(500)})
    for (bool toPB : {true, false}) EXPECT_FALSE(Duplicate_Face(m, toPB, id)) << id;
  EXPECT_EQ(m, before);
  EXPECT_TRUE(messages_.shown.empty());
}

// ---------------------------------------------------------------------------
// Deleting.

TEST_F(EditTest, DeletingAnElementMovesTheLaterOnesDownAndRenumbersEveryLink) {
  Model3DZ m = FiveElements();
  // Link values before and after deleting element 2.
  const std::vector<std::pair<uint8_t, uint8_t>> rule{{0, 0}, {1, 1}, {2, 255}, {3, 2}, {4, 3}, {255, 255}};
  m.RSRoot = RSLink{2, 4};
  // The links cover every value the rule lists: below, equal to and above the deleted element, and
  // 255.
  const RSLink links[5] = {{3, 2}, {4, 255}, {0, 1}, {1, 2}, {255, 3}};
  for (int e = 0; e < 5; ++e) m.RSLinks(e) = links[e];
  const Model3DZ before = m;
  auto after = [&](uint8_t v) {
    for (auto [from, to] : rule)
      if (from == v) return to;
    // 77 is not a link any element of this record can have, so a value missing from the rule makes
    // the comparison fail.
    return uint8_t{77};
  };
  // 201 stands for element 2: only the part above the hundreds counts, and the missing face 1 does
  // not matter. A link to 2 becomes 255, and links to 3 and 4 drop by one, so the root 2, 4
  // becomes 255, 3.
  ASSERT_TRUE(Remove_Element(m, 201));
  EXPECT_EQ(m.Header.NumElements, 4);
  for (size_t size : {m.Elements.size(), m.Planes.size(), m.RSLinks.size(), m.ElemOffset.size()}) EXPECT_EQ(size, 5u);
  EXPECT_EQ(m.RSRoot, (RSLink{255, 3}));
  // Position e holds the former number of the element now at e, for finding its old faces, plane
  // and links.
  const int from[4] = {0, 1, 3, 4};
  for (int e = 0; e < 4; ++e) {
    const Element3DZ& el = m.Elements(e);
    EXPECT_EQ(el.FaceCount, before.Elements(from[e]).FaceCount) << e;
    for (int f = 0; f < el.FaceCount; ++f) {
      // The later elements move down, so their face IDs must drop by 100 too: the former 303 is
      // now 203.
      EXPECT_EQ(el.Faces(f).ID, e * 100 + f);
      EXPECT_EQ(Nodes(el.Faces(f)), Nodes(before.Elements(from[e]).Faces(f)));
    }
    EXPECT_EQ(m.Planes(e), before.Planes(from[e])) << e;
    EXPECT_EQ(m.RSLinks(e).Front, after(links[from[e]].Front)) << e;
    EXPECT_EQ(m.RSLinks(e).Back, after(links[from[e]].Back)) << e;
  }
  ExpectSound(m);
}

TEST_F(EditTest, TheLastElementAndAnElementThatDoesNotExistAreKept) {
  Model3DZ one = MakeModel(4, {{Poly({1, 2, 3}), Line(0, 1)}});
  Model3DZ before = one;
  EXPECT_FALSE(Remove_Element(one, 0));
  // Naming a piggyback makes no difference: the ID still leads to element 0, the only element, and
  // a part file keeps at least one.
  EXPECT_FALSE(Remove_Element(one, 1));
  EXPECT_EQ(one, before);
  Model3DZ five = FiveElements();
  before = five;
  for (int16_t id : {int16_t(500), int16_t(900), int16_t(-100)}) EXPECT_FALSE(Remove_Element(five, id)) << id;
  EXPECT_EQ(five, before);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(EditTest, DeletingAPiggybackMovesTheLaterFacesDown) {
  struct Case {
    int16_t id;
    std::vector<int> firstNodes;  // the first node of each face left
  };
  // Removing 300 takes the element's own face, and the piggyback on node 1 moves into its place
  // with ID 300. The element itself stays, so its plane and links must not change even then.
  for (const Case& c : {Case{301, {3, 0, 4}}, Case{303, {3, 1, 0}}, Case{300, {1, 0, 4}}}) {
    Model3DZ m = FiveElements();  // element 3: faces on 3, 1, 0, 4 first
    const Model3DZ before = m;
    ASSERT_TRUE(Remove_Face(m, c.id)) << c.id;
    const Element3DZ& el = m.Elements(3);
    EXPECT_EQ(el.FaceCount, 3);
    // Three faces and the spare.
    EXPECT_EQ(el.Faces.size(), 4u);
    std::vector<int> first;
    for (int f = 0; f < 3; ++f) {
      first.push_back(el.Faces(f).NodeIdx(0));
      EXPECT_EQ(el.Faces(f).ID, 300 + f);
    }
    EXPECT_EQ(first, c.firstNodes) << c.id;
    EXPECT_EQ(m.Planes, before.Planes);
    EXPECT_EQ(m.RSLinks, before.RSLinks);
    EXPECT_EQ(m.RSRoot, before.RSRoot);
    for (int e : {0, 1, 2, 4}) EXPECT_EQ(m.Elements(e), before.Elements(e));
    ExpectSound(m);
  }
}

TEST_F(EditTest, TheOnlyFaceOfAnElementAndAFaceThatDoesNotExistAreKept) {
  Model3DZ m = FiveElements();
  const Model3DZ before = m;
  // 0 and 100 name the only face of their elements, which must keep it; Remove_Element is the way
  // to get rid of such a face. The others name no face, with 304 just past the last one of element
  // 3.
  for (int16_t id : {int16_t(0), int16_t(100), int16_t(304), int16_t(399), int16_t(-1), int16_t(500)})
    EXPECT_FALSE(Remove_Face(m, id)) << id;
  EXPECT_EQ(m, before);
}

}  // namespace
}  // namespace wv
