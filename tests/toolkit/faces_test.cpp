// The controls as code below the window holds them: through its face a
// control behaves as itself, events and refusals included.

#include <gtest/gtest.h>

#include <QWidget>

#include "base/failure.h"
#include "controls/control_faces.h"
#include "controls/detached_controls.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/tab_strip.h"
#include "toolkit/text_box.h"
#include "toolkit/up_down.h"

namespace wv {
namespace {

// Nine controls are looked at from two sides: index i is the same object in both arrays, once as a
// ControlFace and once as a QWidget. The switch is made through the face and read back through
// both, so a face that only remembered the flag, without passing it to the widget, would fail. The
// parent stays enabled throughout, which matters because QWidget::isEnabled() is also false under
// a disabled parent.
TEST(Faces, EveryControlIsEnabledAndDisabledThroughItsFace) {
  QWidget parent;
  TextBox text(&parent);
  Label label(&parent);
  Button button(&parent);
  CheckBox check(&parent);
  ComboBox combo(&parent);
  UpDown updown(&parent);
  ScrollBar bar(&parent);
  TabStrip tabs(&parent);
  Frame frame(&parent);
  // Both arrays must list the controls in the same order, or the loop would switch one control and
  // look at another.
  ControlFace* faces[] = {&text, &label, &button, &check, &combo, &updown, &bar, &tabs, &frame};
  QWidget* widgets[] = {&text, &label, &button, &check, &combo, &updown, &bar, &tabs, &frame};
  for (size_t i = 0; i < std::size(faces); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(faces[i]->Enabled());
    faces[i]->SetEnabled(false);
    EXPECT_FALSE(widgets[i]->isEnabled());
    EXPECT_FALSE(faces[i]->Enabled());
    faces[i]->SetEnabled(true);
    EXPECT_TRUE(widgets[i]->isEnabled());
  }
}

TEST(Faces, ValuesSetThroughAFaceRaiseTheControlsEvents) {
  TextBox text;
  int textChanges = 0;
  text.onChange = [&] { ++textChanges; };
  TextBoxFace& textFace = text;
  // The text is written through the face and read through both the control and the face, so the
  // two must share one value. That single write raises exactly one change.
  textFace.SetText("12");
  EXPECT_EQ(text.Text(), "12");
  EXPECT_EQ(textFace.Text(), "12");
  EXPECT_EQ(textChanges, 1);

  UpDown updown;
  // The range is set before the handler is attached, so the count below starts from the first
  // SetValue.
  updown.SetRange(0, 5);
  int updownChanges = 0;
  updown.onChange = [&] { ++updownChanges; };
  UpDownFace& updownFace = updown;
  // The first call moves the value to 3 and raises a change. The second finds 3 already there and
  // raises none, so the count stays at 1.
  updownFace.SetValue(3);
  updownFace.SetValue(3);
  EXPECT_EQ(updownChanges, 1);
  // 6 lies above the maximum of 5. The refusal arrives as a Failure and leaves the value at 3.
  EXPECT_THROW(updownFace.SetValue(6), Failure);
  EXPECT_EQ(updown.Value(), 3);
  // Lowering the maximum below the value pulls the value along: 3 becomes 2, and that counts as
  // the second change.
  updownFace.SetMax(2);
  EXPECT_EQ(updownFace.Max(), 2);
  EXPECT_EQ(updownFace.Value(), 2);
  EXPECT_EQ(updownChanges, 2);
  updownFace.SetMin(1);
  EXPECT_EQ(updownFace.Min(), 1);

  ComboBox combo;
  int clicks = 0;
  combo.onClick = [&] { ++clicks; };
  ComboBoxFace& comboFace = combo;
  comboFace.AddItem("MAIN MODEL (F)");
  comboFace.AddItem("A.3DZ");
  EXPECT_EQ(comboFace.ListCount(), 2);
  EXPECT_EQ(comboFace.List(1), "A.3DZ");
  // List positions count from 0, so 1 selects the second entry, and selecting by code raises a
  // click. Index 2 equals the number of entries and is refused.
  comboFace.SetListIndex(1);
  EXPECT_EQ(comboFace.ListIndex(), 1);
  EXPECT_EQ(comboFace.Text(), "A.3DZ");
  EXPECT_EQ(clicks, 1);
  EXPECT_THROW(comboFace.SetListIndex(2), Failure);
  // Clearing drops the selection to -1 without a click, so the count is still 1 from the selection
  // above.
  comboFace.Clear();
  EXPECT_EQ(comboFace.ListCount(), 0);
  EXPECT_EQ(comboFace.ListIndex(), -1);
  EXPECT_EQ(clicks, 1);

  CheckBox check;
  int checkClicks = 0;
  check.onClick = [&] { ++checkClicks; };
  CheckBoxFace& checkFace = check;
  // Setting the value by code counts as a click for a check box, just as a selection does for the
  // combo box. The value 3 is refused.
  checkFace.SetValue(1);
  EXPECT_EQ(checkFace.Value(), 1);
  EXPECT_EQ(checkClicks, 1);
  EXPECT_THROW(checkFace.SetValue(3), Failure);

  ScrollBar bar;
  bar.SetMin(0);
  bar.SetMax(8);
  int barChanges = 0;
  bar.onChange = [&] { ++barChanges; };
  ScrollBarFace& barFace = bar;
  barFace.SetValue(5);
  EXPECT_EQ(barFace.Value(), 5);
  EXPECT_EQ(barChanges, 1);
  // The maximum falls below the current value of 5, so the value follows it down to 4 while the
  // minimum stays at 0.
  barFace.SetMax(4);
  EXPECT_EQ(barFace.Max(), 4);
  EXPECT_EQ(barFace.Value(), 4);
  EXPECT_EQ(barFace.Min(), 0);
  EXPECT_THROW(barFace.SetValue(9), Failure);

  Label label;
  LabelFace& labelFace = label;
  labelFace.SetCaption("Loading _F.3DZ");
  labelFace.SetBold(true);
  EXPECT_EQ(label.Caption(), "Loading _F.3DZ");
  EXPECT_TRUE(labelFace.Bold());

  TabStrip tabs;
  tabs.AddTab("F1 - Model Info");
  tabs.AddTab("F2 - Parts");
  int tabClicks = 0;
  tabs.onClick = [&] { ++tabClicks; };
  TabStripFace& tabsFace = tabs;
  // Tabs are numbered from 1, unlike combo box entries, and the first one is selected without
  // being asked for. With two tabs, 3 is the first number refused.
  EXPECT_EQ(tabsFace.SelectedItem(), 1);
  tabsFace.SetSelectedItem(2);
  EXPECT_EQ(tabs.SelectedItem(), 2);
  EXPECT_EQ(tabClicks, 1);
  EXPECT_THROW(tabsFace.SetSelectedItem(3), Failure);
}

// Qt keeps a parent's child list in stacking order and moves a raised widget to its end, so the
// last child is the one in front. The second frame starts in front, and raising the first and then
// the second shows a change both ways.
TEST(Faces, AFrameComesToTheFrontOfItsSiblings) {
  QWidget parent;
  Frame first(&parent), second(&parent);
  FrameFace& face = first;
  face.BringToFront();
  EXPECT_EQ(parent.children().last(), &first);
  static_cast<FrameFace&>(second).BringToFront();
  EXPECT_EQ(parent.children().last(), &second);
}

// Each line asks for the detached control anew, so a value kept by one call would show up in the
// next. Unlike the real controls above, these take out-of-range input without a Failure: index 3
// of an empty list is ignored and the index remains -1.
TEST(Faces, DetachedControlsDropWhatIsSetAndAnswerAnEmptyControl) {
  DetachedTextBox().SetText("x");
  EXPECT_EQ(DetachedTextBox().Text(), "");
  DetachedLabel().SetCaption("x");
  DetachedLabel().SetBold(true);
  EXPECT_EQ(DetachedLabel().Caption(), "");
  EXPECT_FALSE(DetachedLabel().Bold());
  DetachedCheckBox().SetValue(1);
  EXPECT_EQ(DetachedCheckBox().Value(), 0);
  DetachedComboBox().AddItem("x");
  DetachedComboBox().SetListIndex(3);
  EXPECT_EQ(DetachedComboBox().ListCount(), 0);
  EXPECT_EQ(DetachedComboBox().ListIndex(), -1);
  EXPECT_EQ(DetachedComboBox().Text(), "");
  DetachedUpDown().SetValue(7);
  DetachedUpDown().SetMax(9);
  EXPECT_EQ(DetachedUpDown().Value(), 0);
  EXPECT_EQ(DetachedUpDown().Max(), 0);
  DetachedScrollBar().SetValue(7);
  EXPECT_EQ(DetachedScrollBar().Value(), 0);
  DetachedTabStrip().SetSelectedItem(4);
  // An empty tab strip answers 1, not 0, in keeping with numbering that starts at 1.
  EXPECT_EQ(DetachedTabStrip().SelectedItem(), 1);
  DetachedFrame().BringToFront();
  DetachedButton().SetEnabled(false);
  EXPECT_TRUE(DetachedButton().Enabled());
}

}  // namespace
}  // namespace wv
