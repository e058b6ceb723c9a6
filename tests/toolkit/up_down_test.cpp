/*
 * Tests a number stepper together with the text box that shows its value. A change runs in a fixed
 * order: the range is checked, the value is stored, the buddy is rewritten and then the change
 * handler runs, which is why the fixture records the buddy's text from inside the handler. Steps
 * come from code, from simulated mouse clicks on the arrows and from an arrow held down. The later
 * tests cover failures thrown by handlers and a modal window appearing during a press.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "base/failure.h"
#include "toolkit/text_box.h"
#include "toolkit/up_down.h"

namespace wv {
namespace {

// Both controls are children of parent and declared after it, so they are destroyed first and
// leave its child list before QWidget deletes the children it still has. The handler captures
// this, so a fixture must not be copied.
struct Fixture {
  QWidget parent;
  TextBox buddy{&parent};
  UpDown upd{&parent};
  std::vector<std::string> buddyAtChange;
  Fixture() {
    upd.SetBuddy(&buddy);
    upd.SetRange(-32767, 32767);
    upd.onChange = [this] { buddyAtChange.push_back(buddy.Text()); };
  }
};

TEST(UpDown, BuddyShowsTheValueBeforeChangeRuns) {
  Fixture f;
  f.upd.SetValue(11);
  f.upd.SetValue(-5);
  EXPECT_EQ(f.buddyAtChange, (std::vector<std::string>{"11", "-5"}));
  EXPECT_EQ(f.upd.Value(), -5);
}

// The value starts at 0, so setting 0 is no change. The typed text stays because the buddy is
// rewritten only on a change.
TEST(UpDown, SameValueRaisesNothingAndLeavesTheBuddy) {
  Fixture f;
  f.buddy.SetText("typed");
  f.upd.SetValue(0);
  EXPECT_TRUE(f.buddyAtChange.empty());
  EXPECT_EQ(f.buddy.Text(), "typed");
}

TEST(UpDown, OutOfRangeValueFailsAndChangesNothing) {
  struct Case {
    int32_t min, max, bad;
  };
  // Each bad value lies one step outside its range. INT32_MIN is one below -2147483647, so the
  // check must hold at the end of the 32-bit range too. Every range contains 0, the value that has
  // to survive.
  for (Case c : {Case{-32767, 32767, 32768}, Case{-32767, 32767, -32768}, Case{0, 17, 18}, Case{0, 0, 1},
                 Case{-2147483647, 2147483647, INT32_MIN}}) {
    Fixture f;
    f.upd.SetRange(c.min, c.max);
    f.buddy.SetText("before");
    EXPECT_THROW(f.upd.SetValue(c.bad), Failure) << c.bad;
    EXPECT_EQ(f.upd.Value(), 0);
    EXPECT_EQ(f.buddy.Text(), "before");
    EXPECT_TRUE(f.buddyAtChange.empty());
  }
}

TEST(UpDown, FullRangeOf32BitValues) {
  Fixture f;
  f.upd.SetRange(-2147483647, 2147483647);
  f.upd.SetValue(2147483647);
  EXPECT_EQ(f.buddy.Text(), "2147483647");
  // The value is already the largest int32_t, so adding 1 would overflow. The step must stop at
  // the end and raise nothing.
  f.upd.StepUp();
  EXPECT_EQ(f.upd.Value(), 2147483647);
  EXPECT_EQ(f.buddyAtChange.size(), 1u);
}

TEST(UpDown, ArrowsStepByOneAndStopAtTheEnds) {
  Fixture f;
  f.upd.SetRange(0, 2);
  f.upd.StepUp();
  f.upd.StepUp();
  // The third step finds the value at the maximum of 2 and raises no change, which is why the list
  // below has three entries for four steps.
  f.upd.StepUp();
  EXPECT_EQ(f.upd.Value(), 2);
  f.upd.StepDown();
  EXPECT_EQ(f.upd.Value(), 1);
  EXPECT_EQ(f.buddyAtChange, (std::vector<std::string>{"1", "2", "1"}));
}

TEST(UpDown, ShrinkingTheRangeMovesTheValueAsARealChange) {
  Fixture f;
  f.upd.SetRange(0, 10);
  f.upd.SetValue(9);
  // The value 9 no longer fits and moves to 4, with the buddy and the handler following as for a
  // set value.
  f.upd.SetMax(4);
  EXPECT_EQ(f.upd.Value(), 4);
  EXPECT_EQ(f.buddyAtChange.back(), "4");
  f.buddyAtChange.clear();
  f.upd.SetMax(20);  // value inside: nothing happens
  EXPECT_TRUE(f.buddyAtChange.empty());
}

TEST(UpDown, MinAboveMaxIsAllowedAndArrowsCountTowardsMax) {
  // A selector whose list is empty gets maximum -1 with minimum 0.
  Fixture f;
  f.upd.SetRange(0, 0);
  f.upd.SetMax(-1);
  EXPECT_EQ(f.upd.Value(), 0);
  EXPECT_TRUE(f.buddyAtChange.empty());
  // Up means towards the maximum, even when that lies below the minimum: 0 goes to -1. The
  // accepted values are then -1 and 0, so 1 is refused.
  f.upd.StepUp();
  EXPECT_EQ(f.upd.Value(), -1);
  EXPECT_THROW(f.upd.SetValue(1), Failure);
}

TEST(UpDown, ArrowStartsFromANumberTypedIntoTheBuddy) {
  Fixture f;
  f.upd.SetValue(10);
  // Typing alone leaves the value at 10. The next step reads the number from the buddy, so the
  // result is 500 + 1 = 501 and not 11.
  f.buddy.SetText("500");
  f.upd.StepUp();
  EXPECT_EQ(f.upd.Value(), 501);
  f.buddy.SetText("12a");  // not a number: the step starts from the value
  f.upd.StepDown();
  EXPECT_EQ(f.upd.Value(), 500);
  EXPECT_EQ(f.buddy.Text(), "500");
}

TEST(UpDown, UserClickOnTheArrowsChangesTheValue) {
  Fixture f;
  f.upd.setGeometry(0, 0, 17, 20);
  f.parent.show();
  // The control is 20 pixels high with the up arrow in its upper half, so y = 3 steps up and y =
  // 17 steps down.
  QTest::mouseClick(&f.upd, Qt::LeftButton, Qt::NoModifier, QPoint(8, 3));
  QTest::mouseClick(&f.upd, Qt::LeftButton, Qt::NoModifier, QPoint(8, 3));
  EXPECT_EQ(f.upd.Value(), 2);
  QTest::mouseClick(&f.upd, Qt::LeftButton, Qt::NoModifier, QPoint(8, 17));
  EXPECT_EQ(f.upd.Value(), 1);
  EXPECT_EQ(f.buddyAtChange, (std::vector<std::string>{"1", "2", "1"}));
}

TEST(UpDown, HorizontalMoverRightArrowIncreases) {
  QWidget parent;
  UpDown mover(&parent, Qt::Horizontal);
  mover.SetRange(-65535, 65535);
  mover.setGeometry(0, 0, 33, 17);
  int changes = 0;
  mover.onChange = [&] { ++changes; };
  parent.show();
  // On a control 33 pixels wide, x = 28 hits the right arrow and x = 3 the left one. The value
  // goes 1, 0, -1, which makes three changes.
  QTest::mouseClick(&mover, Qt::LeftButton, Qt::NoModifier, QPoint(28, 8));
  EXPECT_EQ(mover.Value(), 1);
  QTest::mouseClick(&mover, Qt::LeftButton, Qt::NoModifier, QPoint(3, 8));
  QTest::mouseClick(&mover, Qt::LeftButton, Qt::NoModifier, QPoint(3, 8));
  EXPECT_EQ(mover.Value(), -1);
  EXPECT_EQ(changes, 3);
}

TEST(UpDown, DisabledArrowsDoNothing) {
  Fixture f;
  f.upd.setEnabled(false);
  f.upd.StepUp();
  EXPECT_EQ(f.upd.Value(), 0);
  f.upd.SetValue(3);  // code still sets it
  EXPECT_EQ(f.upd.Value(), 3);
}

TEST(UpDown, FailureOfACodeSetHandlerReachesTheCaller) {
  Fixture f;
  f.upd.onChange = [] { throw Failure("Overflow"); };
  // The value is stored before the handler runs, so it stays at 4 although the caller receives the
  // Failure.
  EXPECT_THROW(f.upd.SetValue(4), Failure);
  EXPECT_EQ(f.upd.Value(), 4);
}

TEST(UpDown, FailureOfAUserHandlerEndsOnlyThatHandler) {
  Fixture f;
  f.upd.setGeometry(0, 0, 17, 20);
  f.parent.show();
  int runs = 0;
  f.upd.onChange = [&] {
    ++runs;
    throw Failure("Overflow");
  };
  // Qt does not support exceptions passing through its event delivery, so a failure in a handler
  // started by a click must be caught before it gets there. The call returns normally and the step
  // to 1 stands.
  QTest::mouseClick(&f.upd, Qt::LeftButton, Qt::NoModifier, QPoint(8, 3));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(f.upd.Value(), 1);
}

TEST(UpDown, HeldArrowRepeatsUntilAModalWindowTakesTheMouse) {
  Fixture f;
  f.upd.setGeometry(0, 0, 17, 20);
  f.parent.show();
  // The press itself steps once, at once. The button is then kept down long enough for the repeat
  // to begin.
  QTest::mousePress(&f.upd, Qt::LeftButton, Qt::NoModifier, QPoint(8, 3));
  EXPECT_EQ(f.upd.Value(), 1);
  QTest::qWait(700);
  const int32_t repeated = f.upd.Value();
  EXPECT_GT(repeated, 1);

  // A message box raised by a handler takes the release; the arrow must not
  // go on stepping behind it.
  QDialog box;
  box.setModal(true);
  box.show();
  QTest::qWait(300);
  // One further step is tolerated, because a repeat may already have been due when the dialog
  // appeared.
  EXPECT_LE(f.upd.Value(), repeated + 1);
  const int32_t stopped = f.upd.Value();
  box.hide();
  // The button has still not been released. Closing the dialog must not set the repeat going
  // again.
  QTest::qWait(300);
  EXPECT_EQ(f.upd.Value(), stopped);
  QTest::mouseRelease(&f.upd, Qt::LeftButton, Qt::NoModifier, QPoint(8, 3));
}

}  // namespace
}  // namespace wv
