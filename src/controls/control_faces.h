#pragma once
// The controls of the main window as code below the window sees them: the
// document, the drawing and the editing code hold a control by one of these
// faces, never by a Qt type and never by its name. The window toolkit's
// controls (src/toolkit) implement them, so a face is the control itself:
// setting a value through it raises the control's change event exactly as the
// window's own code or the user would.
//
// A member may throw wv::Failure where the control refuses (an up-down or a
// list given a value outside its range); callers that follow the "a failed
// step is skipped" rule run such calls in RunStep.

#include <cstdint>
#include <string>

namespace wv {

class ControlFace {
 public:
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool on) = 0;

 protected:
  ~ControlFace() = default;
};

class TextBoxFace : public ControlFace {
 public:
  virtual std::string Text() const = 0;
  // Raises the box's change event when the text differs.
  virtual void SetText(const std::string& text) = 0;

 protected:
  ~TextBoxFace() = default;
};

class LabelFace : public ControlFace {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual bool Bold() const = 0;
  virtual void SetBold(bool on) = 0;

 protected:
  ~LabelFace() = default;
};

class ButtonFace : public ControlFace {
 protected:
  ~ButtonFace() = default;
};

class CheckBoxFace : public ControlFace {
 public:
  // 0 unchecked, 1 checked, 2 greyed.
  virtual int Value() const = 0;
  // Raises the box's click event when the value changes; a value other than
  // 0, 1 or 2 is refused.
  virtual void SetValue(int value) = 0;

 protected:
  ~CheckBoxFace() = default;
};

class ComboBoxFace : public ControlFace {
 public:
  virtual int ListCount() const = 0;
  // The text of a row; refused outside 0 .. ListCount - 1.
  virtual std::string List(int row) const = 0;
  // The chosen row, -1 for none.
  virtual int ListIndex() const = 0;
  // Raises the list's click event when the row changes; refused outside
  // -1 .. ListCount - 1.
  virtual void SetListIndex(int row) = 0;
  // The text of the chosen row, "" with none.
  virtual std::string Text() const = 0;
  // Removes every row (no row chosen, no event).
  virtual void Clear() = 0;
  virtual void AddItem(const std::string& text) = 0;

 protected:
  ~ComboBoxFace() = default;
};

// An up-down and a scroll bar: a 32-bit value within Min .. Max.
class RangeFace : public ControlFace {
 public:
  virtual int32_t Value() const = 0;
  // Raises the control's change event only when the value really changes; a
  // value outside Min .. Max is refused and changes nothing.
  virtual void SetValue(int32_t value) = 0;
  virtual int32_t Min() const = 0;
  virtual int32_t Max() const = 0;
  // A limit that leaves the value outside the range moves the value to the
  // nearest end of it, with its change event.
  virtual void SetMin(int32_t value) = 0;
  virtual void SetMax(int32_t value) = 0;

 protected:
  ~RangeFace() = default;
};

class UpDownFace : public RangeFace {
 protected:
  ~UpDownFace() = default;
};

class ScrollBarFace : public RangeFace {
 protected:
  ~ScrollBarFace() = default;
};

class TabStripFace : public ControlFace {
 public:
  // 1-based; 0 with no tabs.
  virtual int SelectedItem() const = 0;
  // Raises the strip's click event when the tab changes; refused outside
  // 1 .. the number of tabs.
  virtual void SetSelectedItem(int tab) = 0;

 protected:
  ~TabStripFace() = default;
};

class FrameFace : public ControlFace {
 public:
  // In front of its siblings (a page frame of the edit panel shows).
  virtual void BringToFront() = 0;

 protected:
  ~FrameFace() = default;
};

}  // namespace wv
