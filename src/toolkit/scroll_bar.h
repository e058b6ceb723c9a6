#pragma once
// Scroll bar, vertical or horizontal. onChange runs when the value changes by
// code, by the arrows, by the track, or when the thumb is released after a
// drag (onScroll runs during the drag). A value outside [Min, Max] fails with
// "Invalid property value" and changes nothing. The mouse wheel moves it only
// while it has the keyboard focus; the arrow keys step it towards the arrow.

#include <QScrollBar>
#include <cstdint>
#include <functional>

#include "controls/control_faces.h"

namespace wv {

class ScrollBar : public QScrollBar, public ScrollBarFace {
  Q_OBJECT
 public:
  explicit ScrollBar(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

  // As the face the code below the window holds.
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool on) override { setEnabled(on); }

  int32_t Value() const override { return value(); }
  void SetValue(int32_t v) override;
  int32_t Min() const override { return minimum(); }
  int32_t Max() const override { return maximum(); }
  // A limit that leaves the value outside moves it (onChange runs).
  void SetMin(int32_t v) override;
  void SetMax(int32_t v) override;
  void SetSmallChange(int32_t v) { setSingleStep(v); }
  void SetLargeChange(int32_t v) { setPageStep(v); }

  std::function<void()> onChange;
  std::function<void()> onScroll;

 protected:
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace wv
