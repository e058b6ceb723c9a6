#pragma once
// Scroll bar, vertical or horizontal. onChange runs when the value changes by
// code, by the arrows, by the track, or when the thumb is released after a
// drag (onScroll runs during the drag). A value outside [Min, Max] fails with
// "Invalid property value" and changes nothing. The mouse wheel moves it only
// while it has the keyboard focus.

#include <QScrollBar>
#include <cstdint>
#include <functional>

namespace wv {

class ScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit ScrollBar(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

  int32_t Value() const { return value(); }
  void SetValue(int32_t v);
  int32_t Min() const { return minimum(); }
  int32_t Max() const { return maximum(); }
  // A limit that leaves the value outside moves it (onChange runs).
  void SetMin(int32_t v);
  void SetMax(int32_t v);
  void SetSmallChange(int32_t v) { setSingleStep(v); }
  void SetLargeChange(int32_t v) { setPageStep(v); }

  std::function<void()> onChange;
  std::function<void()> onScroll;

 protected:
  void wheelEvent(QWheelEvent* e) override;
};

}  // namespace wv
