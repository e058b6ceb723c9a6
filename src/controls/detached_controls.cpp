/*
 * Supplies inert implementations of the control faces and hands each one out by reference. A
 * template layer answers the enabled state they share, and small subclasses add the getters and
 * setters of one kind. Each accessor holds its object as a function-local static, built on the
 * first call and kept by the function, so callers must not delete it. None of these classes adds a
 * data member, so a setter call cannot change what a later getter answers.
 */
#include "controls/detached_controls.h"

namespace wv {

namespace {

template <class Face>
class Detached : public Face {
 public:
  bool Enabled() const override { return true; }
  void SetEnabled(bool) override {}
};

class DetachedTextBoxImpl : public Detached<TextBoxFace> {
 public:
  std::string Text() const override { return {}; }
  void SetText(const std::string&) override {}
};

class DetachedLabelImpl : public Detached<LabelFace> {
 public:
  std::string Caption() const override { return {}; }
  void SetCaption(const std::string&) override {}
  bool Bold() const override { return false; }
  void SetBold(bool) override {}
};

class DetachedCheckBoxImpl : public Detached<CheckBoxFace> {
 public:
  int Value() const override { return 0; }
  void SetValue(int) override {}
};

class DetachedComboBoxImpl : public Detached<ComboBoxFace> {
 public:
  int ListCount() const override { return 0; }
  std::string List(int) const override { return {}; }
  // With ListCount at 0, even row 0 would be out of range, so -1 is the only consistent answer.
  int ListIndex() const override { return -1; }
  void SetListIndex(int) override {}
  std::string Text() const override { return {}; }
  void Clear() override {}
  void AddItem(const std::string&) override {}
};

// Serves both faces that have a range. Min and Max are both 0, so Value lies inside the range, and
// a caller that checks a step first, such as 0 + 1 against a maximum of 0, refuses it.
template <class Face>
class DetachedRange : public Detached<Face> {
 public:
  int32_t Value() const override { return 0; }
  void SetValue(int32_t) override {}
  int32_t Min() const override { return 0; }
  int32_t Max() const override { return 0; }
  void SetMin(int32_t) override {}
  void SetMax(int32_t) override {}
};

class DetachedTabStripImpl : public Detached<TabStripFace> {
 public:
  // Tabs count from 1, so 0 here would not name the first tab.
  int SelectedItem() const override { return 1; }
  void SetSelectedItem(int) override {}
};

class DetachedFrameImpl : public Detached<FrameFace> {
 public:
  void BringToFront() override {}
};

}  // namespace

TextBoxFace& DetachedTextBox() {
  static DetachedTextBoxImpl control;
  return control;
}

LabelFace& DetachedLabel() {
  static DetachedLabelImpl control;
  return control;
}

ButtonFace& DetachedButton() {
  // Needs no subclass: the enabled pair is all that ButtonFace leaves to implement.
  static Detached<ButtonFace> control;
  return control;
}

CheckBoxFace& DetachedCheckBox() {
  static DetachedCheckBoxImpl control;
  return control;
}

ComboBoxFace& DetachedComboBox() {
  static DetachedComboBoxImpl control;
  return control;
}

UpDownFace& DetachedUpDown() {
  static DetachedRange<UpDownFace> control;
  return control;
}

ScrollBarFace& DetachedScrollBar() {
  static DetachedRange<ScrollBarFace> control;
  return control;
}

TabStripFace& DetachedTabStrip() {
  static DetachedTabStripImpl control;
  return control;
}

FrameFace& DetachedFrame() {
  static DetachedFrameImpl control;
  return control;
}

}  // namespace wv
