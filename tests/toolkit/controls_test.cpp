/*
 * Drives the toolkit's controls from both sides, through setters called by code and through
 * simulated keys, clicks and wheel turns, and checks the resulting state together with how often
 * the handler ran. A typical test hooks a counting lambda to onClick or onChange, then compares a
 * running total after each step, so the steps of a test depend on their order. Tests share no
 * state: the controls are locals or children of a local parent. The last tests cover plain
 * conversions (twips, colours, key codes) and stacking order. Qt needs a QApplication to exist
 * before the first widget is built.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "base/failure.h"
#include "toolkit/appearance.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/control_array.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/key_codes.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/tab_strip.h"
#include "toolkit/text_box.h"
#include "toolkit/units.h"
#include "toolkit/up_down.h"

namespace wv {
namespace {

// Adding rows chooses none of them. The click count is a running total: 0 after the rows are
// added, 1 after row 2 is chosen, still 1 when row 2 is set again, 2 once the choice is taken
// away.
TEST(ComboBox, StartsWithNoRowAndCodeChoiceRaisesClickOnlyOnChange) {
  ComboBox c;
  int clicks = 0;
  c.onClick = [&] { ++clicks; };
  c.AddItem("0. Heading");
  c.AddItem("1. Pitch");
  c.AddItem("2. Roll");
  EXPECT_EQ(c.ListIndex(), -1);
  EXPECT_EQ(c.Text(), "");
  EXPECT_EQ(c.ListCount(), 3);
  EXPECT_EQ(c.List(1), "1. Pitch");
  EXPECT_EQ(clicks, 0);

  c.SetListIndex(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(c.Text(), "2. Roll");
  c.SetListIndex(2);
  EXPECT_EQ(clicks, 1);
  // Setting -1 is allowed and means no row; leaving row 2 for it is a change like any other, so it
  // clicks.
  c.SetListIndex(-1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(c.Text(), "");
}

TEST(ComboBox, OutOfRangeRowFailsAndChangesNothing) {
  ComboBox c;
  c.AddItem("a");
  c.SetListIndex(0);
  int clicks = 0;
  c.onClick = [&] { ++clicks; };
  // With one row the valid values are -1 and 0, so -2 and 1 are the nearest wrong ones on either
  // side.
  for (int bad : {-2, 1, 100}) EXPECT_THROW(c.SetListIndex(bad), Failure) << bad;
  EXPECT_THROW(c.List(1), Failure);
  EXPECT_EQ(c.ListIndex(), 0);
  EXPECT_EQ(clicks, 0);
}

TEST(ComboBox, ClearLeavesNoRowWithoutClick) {
  ComboBox c;
  c.AddItem("a");
  c.AddItem("b");
  c.SetListIndex(1);
  int clicks = 0;
  c.onClick = [&] { ++clicks; };
  c.Clear();
  EXPECT_EQ(c.ListIndex(), -1);
  EXPECT_EQ(c.ListCount(), 0);
  // A plain QComboBox makes the first row added to an empty list current; here the index must stay
  // at -1.
  c.AddItem("c");
  EXPECT_EQ(c.ListIndex(), -1);
  EXPECT_EQ(clicks, 0);
}

// The handler runs inside SetListIndex, and its own call to SetListIndex raises a second, nested
// click. The new row must be stored before the handler runs, and the outer call must not write row
// 2 back afterwards, or the list would not end on row 0.
TEST(ComboBox, HandlerThatSetsTheRowAgainSeesItsOwnChange) {
  // A slot combo that refuses a row and returns to row 0 from its handler.
  ComboBox c;
  for (const char* r : {"MAIN MODEL", "A.3DZ", "B.3DZ"}) c.AddItem(r);
  c.SetListIndex(0);
  std::vector<int> seen;
  c.onClick = [&] {
    seen.push_back(c.ListIndex());
    // This condition ends the nesting: the click for row 2 sets row 0, and the click for row 0
    // sets nothing.
    if (c.ListIndex() != 0) c.SetListIndex(0);
  };
  c.SetListIndex(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 0}));
  EXPECT_EQ(c.ListIndex(), 0);
}

TEST(ComboBox, UserKeyboardChoiceRaisesClickOnce) {
  ComboBox c;
  for (const char* r : {"a", "b", "c"}) c.AddItem(r);
  c.SetListIndex(0);
  int clicks = 0;
  // Hooked up after the starting row is set, so that only the key press is counted. One press must
  // give one click, not one for the key and another for the stored index.
  c.onClick = [&] { ++clicks; };
  c.show();
  QTest::keyClick(&c, Qt::Key_Down);
  EXPECT_EQ(c.ListIndex(), 1);
  EXPECT_EQ(clicks, 1);
}

TEST(CheckBox, ValuesZeroOneTwoRaiseClickOnEveryChange) {
  CheckBox c(nullptr, "Only Show This 3DZ?");
  int clicks = 0;
  c.onClick = [&] { ++clicks; };
  EXPECT_EQ(c.Value(), 0);
  struct Step {
    int set;
    int clicksAfter;
  };
  // clicksAfter is the running total: 1 clicks, 1 again does not, 2 makes it two, 0 makes it
  // three, and 0 again leaves it at three.
  for (Step s : {Step{1, 1}, Step{1, 1}, Step{2, 2}, Step{0, 3}, Step{0, 3}}) {
    c.SetValue(s.set);
    EXPECT_EQ(c.Value(), s.set);
    EXPECT_EQ(clicks, s.clicksAfter) << s.set;
  }
  EXPECT_THROW(c.SetValue(3), Failure);
  EXPECT_THROW(c.SetValue(-1), Failure);
  EXPECT_EQ(c.Value(), 0);
  EXPECT_EQ(clicks, 3);
}

TEST(CheckBox, UserClickTurnsOnAndGreyedOff) {
  CheckBox c;
  c.show();
  int clicks = 0;
  c.onClick = [&] { ++clicks; };
  c.click();
  EXPECT_EQ(c.Value(), 1);
  c.click();
  EXPECT_EQ(c.Value(), 0);
  // The greyed value comes from code only: the two user clicks above went 0, 1, 0. Setting it is
  // the third click counted, and the user's click from grey to off is the fourth.
  c.SetValue(2);
  c.click();
  EXPECT_EQ(c.Value(), 0);
  EXPECT_EQ(clicks, 4);
}

TEST(OptionButton, ChoosingOneClearsItsSiblingsAndClicks) {
  // Declared before the buttons so that it is destroyed after them; a Qt parent deletes the
  // children it still has, which must not happen to objects on the stack.
  QWidget parent;
  OptionButton a(&parent, "100%"), b(&parent, "150%");
  int aClicks = 0, bClicks = 0;
  a.onClick = [&] { ++aClicks; };
  b.onClick = [&] { ++bClicks; };
  a.SetValue(true);
  EXPECT_TRUE(a.Value());
  EXPECT_EQ(aClicks, 1);
  b.SetValue(true);
  EXPECT_TRUE(b.Value());
  EXPECT_FALSE(a.Value());
  // Losing the choice to a sibling is silent: b's click is counted, while a's total stays at 1.
  EXPECT_EQ(aClicks, 1);
  EXPECT_EQ(bClicks, 1);
  parent.show();
  a.click();
  EXPECT_TRUE(a.Value());
  EXPECT_EQ(aClicks, 2);
  a.click();  // already chosen: still a click
  EXPECT_EQ(aClicks, 3);
}

TEST(TextBox, SetTextRaisesChangeOnlyWhenTheTextDiffers) {
  // Single-line and multi-line boxes must keep the same rule.
  for (bool multi : {false, true}) {
    TextBox t(nullptr, multi);
    int changes = 0;
    t.onChange = [&] { ++changes; };
    t.SetText("12");
    t.SetText("12");
    EXPECT_EQ(changes, 1) << multi;
    EXPECT_EQ(t.Text(), "12");
    t.SetText("");
    EXPECT_EQ(changes, 2);
  }
}

TEST(TextBox, MultiLineKeepsCrLfBreaks) {
  TextBox t(nullptr, true);
  EXPECT_TRUE(t.MultiLine());
  t.SetText("first\r\nsecond");
  // The Qt editor separates lines with a lone LF, so the box has to turn CR LF into LF on the way
  // in and back again in Text.
  EXPECT_EQ(t.PlainTextEdit()->toPlainText().toStdString(), "first\nsecond");
  EXPECT_EQ(t.Text(), "first\r\nsecond");
}

TEST(TextBox, EnterKeyReachesKeyUpWithCode13AndShiftState) {
  TextBox t;
  t.show();
  std::vector<std::pair<int, int>> ups, downs;
  t.onKeyUp = [&](int k, int s) { ups.emplace_back(k, s); };
  t.onKeyDown = [&](int k, int s) { downs.emplace_back(k, s); };
  // Keys go to the inner editor, where the user's typing would arrive, and must still reach the
  // handlers of the box.
  QTest::keyClicks(t.Editor(), "1a");
  QTest::keyClick(t.Editor(), Qt::Key_Return);
  QTest::keyClick(t.Editor(), Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(t.Editor(), Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(t.Text(), "1a");
  // The modifier keys are keys of their own (16 Shift, 17 Ctrl) around Z.
  ASSERT_GE(ups.size(), 5u);
  EXPECT_EQ(ups[0], std::make_pair(49, 0));
  // Codes name the key, not the character: a small "a" gives 65, the code of capital A.
  EXPECT_EQ(ups[1], std::make_pair(65, 0));
  EXPECT_EQ(ups[2], std::make_pair(13, 0));
  EXPECT_EQ(ups[3], std::make_pair(13, 0));
  // State 3 is Shift (1) plus Ctrl (2). Z is the fifth release because the modifiers are let go
  // after it, which is also why more than five releases may be seen.
  EXPECT_EQ(ups[4], std::make_pair(90, 3));
  EXPECT_EQ(downs.size(), ups.size());
}

TEST(TextBox, TypingRaisesChangeAndMaxLengthLimitsIt) {
  TextBox t;
  t.show();
  t.SetMaxLength(3);
  int changes = 0;
  t.onChange = [&] { ++changes; };
  QTest::keyClicks(t.Editor(), "abcdef");
  EXPECT_EQ(t.Text(), "abc");
  // Six keys are typed but only three characters fit; the refused ones raise no change.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(t.MaxLength(), 3);
  t.SetMaxLength(0);
  EXPECT_EQ(t.MaxLength(), 0);
}

TEST(TextBox, LockedBoxRefusesTypingButTakesCode) {
  TextBox t;
  t.show();
  t.SetLocked(true);
  QTest::keyClicks(t.Editor(), "9");
  EXPECT_EQ(t.Text(), "");
  // The lock holds back the user only: code can still set the text, and the box stays locked
  // afterwards.
  t.SetText("0");
  EXPECT_EQ(t.Text(), "0");
  EXPECT_TRUE(t.Locked());
}

TEST(ScrollBar, ValueByCodeRaisesChangeAndRangeIsEnforced) {
  ScrollBar s;
  s.SetMin(0);
  s.SetMax(8);
  int changes = 0;
  s.onChange = [&] { ++changes; };
  s.SetValue(5);
  s.SetValue(5);
  EXPECT_EQ(changes, 1);
  // Qt's own sliders quietly pull a value into range; this one must fail and keep the 5.
  EXPECT_THROW(s.SetValue(9), Failure);
  EXPECT_THROW(s.SetValue(-1), Failure);
  EXPECT_EQ(s.Value(), 5);
  s.SetMax(1);  // the value follows the shrunk range
  EXPECT_EQ(s.Value(), 1);
  EXPECT_EQ(changes, 2);
  s.show();
  // Takes the path Qt uses for a click on the arrow, so a user's step from 1 to 0 is counted as
  // the third change.
  s.triggerAction(QAbstractSlider::SliderSingleStepSub);  // the user's arrow
  EXPECT_EQ(s.Value(), 0);
  EXPECT_EQ(changes, 3);
}

TEST(ScrollBar, ArrowKeysStepTowardsTheArrow) {
  ScrollBar across(nullptr, Qt::Horizontal);
  across.SetMin(1);
  across.SetMax(10);
  across.SetValue(5);
  int changes = 0;
  across.onChange = [&] { ++changes; };
  across.show();
  QTest::keyClick(&across, Qt::Key_Right);
  EXPECT_EQ(across.Value(), 6);
  QTest::keyClick(&across, Qt::Key_Left);
  QTest::keyClick(&across, Qt::Key_Left);
  EXPECT_EQ(across.Value(), 4);
  EXPECT_EQ(changes, 3);

  // On a vertical bar the value grows downwards: Down takes 5 to 6, and two presses of Up bring it
  // to 4.
  ScrollBar down(nullptr, Qt::Vertical);
  down.SetMax(10);
  down.SetValue(5);
  down.show();
  QTest::keyClick(&down, Qt::Key_Down);
  EXPECT_EQ(down.Value(), 6);
  QTest::keyClick(&down, Qt::Key_Up);
  QTest::keyClick(&down, Qt::Key_Up);
  EXPECT_EQ(down.Value(), 4);
}

TEST(Label, CaptionKeepsCrLfAndShowsLineBreaks) {
  Label l(nullptr, "Left Mouse: PICK");
  l.SetCaption("Left Mouse: MOVE POINT\r\nLeft Mouse + CTRL: PICK");
  EXPECT_EQ(l.text().toStdString(), "Left Mouse: MOVE POINT\nLeft Mouse + CTRL: PICK");
  EXPECT_EQ(l.Caption(), "Left Mouse: MOVE POINT\r\nLeft Mouse + CTRL: PICK");
  l.SetBold(true);
  EXPECT_TRUE(l.Bold());
  l.SetBackColor(RGB(255, 255, 255));
  // White reads the same in any channel order; the Colours test below is the one that pins the
  // order down.
  EXPECT_EQ(BackColorOf(&l), 0xFFFFFF);
}

TEST(Button, DefaultAndCancelKeysPressTheButtons) {
  Form f;
  Button ok(f.Client(), "&Apply"), cancel(f.Client(), "&Cancel");
  TextBox box(f.Client());
  ok.SetDefault(true);
  cancel.SetCancel(true);
  int oks = 0, cancels = 0;
  ok.onClick = [&] { ++oks; };
  cancel.onClick = [&] { ++cancels; };
  f.Show();
  f.BringToForeground();
  // Focus and key handling depend on the window being active, so going on without it would only
  // give misleading failures.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
  box.setFocus();
  // Both keys are sent to the text box, not to a button, so they have to find their way to the
  // default and the cancel button of the form.
  QTest::keyClick(box.Editor(), Qt::Key_Return);
  QTest::keyClick(box.Editor(), Qt::Key_Escape);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 1);
  ok.setEnabled(false);
  // Press on a disabled button does nothing, so the total stays at 1 until the button is enabled
  // again.
  ok.Press();
  EXPECT_EQ(oks, 1);
  ok.setEnabled(true);
  ok.Press();
  EXPECT_EQ(oks, 2);
  f.Unload();
}

TEST(TabStrip, SelectedItemIsOneBasedAndSettingRaisesClick) {
  TabStrip t;
  for (int i = 1; i <= 7; ++i) t.AddTab("F" + std::to_string(i), "k" + std::to_string(i));
  EXPECT_EQ(t.SelectedItem(), 1);
  EXPECT_EQ(t.TabKey(3), "k3");
  int clicks = 0;
  std::vector<int> seen;
  t.onClick = [&] {
    ++clicks;
    // Read inside the handler to show that the new tab is already in place when the click is
    // raised.
    seen.push_back(t.SelectedItem());
  };
  t.SetSelectedItem(4);
  t.SetSelectedItem(4);
  EXPECT_EQ(seen, std::vector<int>{4});
  // With seven tabs the valid items are 1 to 7; 0 and 8 are the nearest wrong ones.
  EXPECT_THROW(t.SetSelectedItem(0), Failure);
  EXPECT_THROW(t.SetSelectedItem(8), Failure);
  EXPECT_EQ(t.SelectedItem(), 4);
}

// Differs from SetSelectedItem, where repeating the present tab raises nothing: a user's click
// counts even when the selection stays.
TEST(TabStrip, UserClickOnTheSelectedTabStillClicks) {
  TabStrip t;
  t.resize(400, 300);
  t.AddTab("F1 - Model Info");
  t.AddTab("F2 - Parts");
  t.show();
  int clicks = 0;
  t.onClick = [&] { ++clicks; };
  // The Qt tab bar counts from 0, so its tab 1 is item 2 of the strip.
  const QPoint second = t.Bar()->tabRect(1).center();
  QTest::mouseClick(t.Bar(), Qt::LeftButton, Qt::NoModifier, second);
  EXPECT_EQ(t.SelectedItem(), 2);
  EXPECT_EQ(clicks, 1);
  QTest::mouseClick(t.Bar(), Qt::LeftButton, Qt::NoModifier, second);
  EXPECT_EQ(clicks, 2);
}

// A wheel turn as the window system delivers it to a widget under the mouse.
void TurnWheel(QWidget* target, int delta) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  // sendEvent delivers at once and takes no ownership, so the event can live on the stack and the
  // caller can check the result right after.
  QCoreApplication::sendEvent(target, &e);
}

TEST(Wheel, TurnsListsAndScrollBarsOnlyWithTheFocusAndNeverTheTabs) {
  QWidget top;
  top.resize(400, 300);
  auto* list = new ComboBox(&top);
  for (const char* row : {"MAIN MODEL (F)", "A.3DZ", "B.3DZ"}) list->AddItem(row);
  list->SetListIndex(0);
  auto* bar = new ScrollBar(&top);
  bar->SetMax(10);
  // Exists to hold the focus while the list and the bar are tried without it.
  auto* other = new QLineEdit(&top);
  auto* tabs = new TabStrip(&top);
  tabs->setGeometry(0, 100, 300, 150);
  tabs->AddTab("F1 - Model Info");
  tabs->AddTab("F2 - Parts");
  int listClicks = 0, barChanges = 0, tabClicks = 0;
  list->onClick = [&] { ++listClicks; };
  bar->onChange = [&] { ++barChanges; };
  tabs->onClick = [&] { ++tabClicks; };
  top.show();
  top.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top, 5000));

  // The wheel gives no focus, and without it nothing turns.
  EXPECT_NE(list->focusPolicy(), Qt::WheelFocus);
  EXPECT_NE(bar->focusPolicy(), Qt::WheelFocus);
  other->setFocus();
  // A delta of 120 is one notch of a common wheel; the negative sign turns it towards the user,
  // which moves a list to its next row.
  TurnWheel(list, -120);
  TurnWheel(bar, -120);
  TurnWheel(tabs->Bar(), -120);
  EXPECT_EQ(list->ListIndex(), 0);
  EXPECT_EQ(bar->Value(), 0);
  EXPECT_EQ(tabs->SelectedItem(), 1);
  // Counters only go up, so a sum of zero proves that each of the three is zero.
  EXPECT_EQ(listClicks + barChanges + tabClicks, 0);

  // The focused list takes the wheel as the user's choice.
  list->setFocus();
  ASSERT_TRUE(list->hasFocus());
  TurnWheel(list, -120);
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_EQ(listClicks, 1);
  // The tabs never do.
  tabs->Bar()->setFocus();
  TurnWheel(tabs->Bar(), -120);
  EXPECT_EQ(tabs->SelectedItem(), 1);
  EXPECT_EQ(tabClicks, 0);
}

TEST(ControlArray, BindDeliversTheIndex) {
  QWidget parent;
  ControlArray<TextBox> rows;
  for (int r = 0; r < 3; ++r) rows.Add(r, new TextBox(&parent));
  std::vector<std::pair<int, int>> got;
  // One handler serves the whole array: Bind puts the index of the control in front of the
  // arguments of the event itself.
  rows.Bind(&TextBox::onKeyUp, [&](int r, int key, int) { got.emplace_back(r, key); });
  parent.show();
  QTest::keyClick(rows(2).Editor(), Qt::Key_Return);
  QTest::keyClick(rows(0).Editor(), Qt::Key_Return);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{2, 13}, {0, 13}}));
  // The highest index, not the count of three.
  EXPECT_EQ(rows.UBound(), 2);
  EXPECT_THROW(rows(3), Failure);
}

TEST(Units, TwipsArePixelsTimesFifteen) {
  EXPECT_EQ(Twips(5775), 385);
  EXPECT_EQ(Twips(255), 17);
  EXPECT_EQ(Twips(0), 0);
  // Results are rounded to the nearest pixel: 7/15 is below a half and gives 0, 8/15 is above it
  // and gives 1.
  EXPECT_EQ(Twips(7), 0);
  EXPECT_EQ(Twips(8), 1);
  EXPECT_EQ(Twips(-15), -1);
  EXPECT_EQ(ToTwips(24), 360);
  QWidget w;
  PlaceTwips(&w, 360, 120, 2295, 8415);
  EXPECT_EQ(w.geometry(), QRect(24, 8, 153, 561));
}

TEST(Colours, ValueIsRedPlus256GreenPlus65536Blue) {
  EXPECT_EQ(RGB(255, 60, 60), 255 + 256 * 60 + 65536 * 60);
  // Three different channel values, so that swapped red and blue would show.
  const QColor c = ToQColor(RGB(1, 2, 3));
  EXPECT_EQ(c.red(), 1);
  EXPECT_EQ(c.green(), 2);
  EXPECT_EQ(c.blue(), 3);
  EXPECT_EQ(ColourValue(c), RGB(1, 2, 3));
  TextBox t;
  SetBackColor(&t, RGB(224, 224, 224));
  EXPECT_EQ(BackColorOf(&t), RGB(224, 224, 224));
}

TEST(KeyCodes, VirtualKeysOfCommonKeys) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    int code;
  };
  // Qt gives the keypad's 5 and minus the same key values as the main keys; only the keypad
  // modifier tells them apart, as in 189 against 109 for minus.
  for (Case c : {Case{Qt::Key_Return, {}, 13}, Case{Qt::Key_Enter, Qt::KeypadModifier, 13},
                 Case{Qt::Key_Escape, {}, 27}, Case{Qt::Key_Left, {}, 37}, Case{Qt::Key_Up, {}, 38},
                 Case{Qt::Key_Right, {}, 39}, Case{Qt::Key_Down, {}, 40}, Case{Qt::Key_F1, {}, 112},
                 Case{Qt::Key_F7, {}, 118}, Case{Qt::Key_F12, {}, 123}, Case{Qt::Key_A, {}, 65},
                 Case{Qt::Key_Z, {}, 90}, Case{Qt::Key_0, {}, 48}, Case{Qt::Key_5, Qt::KeypadModifier, 101},
                 Case{Qt::Key_Minus, {}, 189}, Case{Qt::Key_Minus, Qt::KeypadModifier, 109}}) {
    EXPECT_EQ(VirtualKeyCode(c.key, c.mods), c.code) << c.key;
  }
  // The states are sums of bits: Shift 1, Ctrl 2, Alt 4, so Shift with Alt is 5.
  EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
  EXPECT_EQ(ShiftState(Qt::ControlModifier), 2);
  EXPECT_EQ(MouseButtonCode(Qt::RightButton), 2);
  EXPECT_EQ(MouseButtonsState(Qt::LeftButton | Qt::MiddleButton), 5);
}

TEST(ZOrder, FrontAndBackAmongSiblings) {
  QWidget parent;
  Frame a(&parent), b(&parent), c(&parent);
  ZOrder(&a, 0);
  // Qt keeps sibling widgets in stacking order with the topmost last. The frame made first has to
  // pass both others to get there, then go back below them.
  EXPECT_EQ(parent.children().last(), &a);
  ZOrder(&a, 1);
  EXPECT_EQ(parent.children().first(), &a);
}

}  // namespace
}  // namespace wv
