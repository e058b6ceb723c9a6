#pragma once
// Drop-down list (no typing). ListIndex -1 = no row. onClick runs when the row
// changes, by code or by the user, and when the user picks the row already
// chosen; code setting the same row again raises nothing. The mouse wheel
// changes the row only while the list has the keyboard focus.

#include <QComboBox>
#include <functional>
#include <string>

#include "controls/control_faces.h"

namespace wv {

class ComboBox : public QComboBox, public ComboBoxFace {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);

  // As the face the code below the window holds.
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool on) override { setEnabled(on); }

  // Adding rows keeps ListIndex (an empty list stays at -1).
  void AddItem(const std::string& text) override;
  // Removes every row; ListIndex becomes -1 without onClick.
  void Clear() override;
  int ListCount() const override { return count(); }
  // Text of a row; fails outside 0 .. ListCount - 1.
  std::string List(int row) const override;

  int ListIndex() const override { return currentIndex(); }
  // -1 .. ListCount - 1, else "Invalid property value" and nothing changes.
  void SetListIndex(int row) override;
  // Text of the chosen row, "" with none.
  std::string Text() const override;

  std::function<void()> onClick;

 protected:
  void wheelEvent(QWheelEvent* e) override;

 private:
  bool userChangeReported_ = false;
};

}  // namespace wv
