#include "toolkit/scroll_bar.h"

#include <QSignalBlocker>
#include <QKeyEvent>
#include <QWheelEvent>

#include "base/failure.h"
#include "toolkit/handler_call.h"

namespace wv {

ScrollBar::ScrollBar(QWidget* parent, Qt::Orientation orientation) : QScrollBar(orientation, parent) {
  // onChange runs once a dragged thumb is let go and onScroll while it moves;
  // without tracking Qt reports the value at the release.
  setTracking(false);
  // A turn of the wheel gives no focus (see wheelEvent).
  if (focusPolicy() == Qt::WheelFocus) setFocusPolicy(Qt::StrongFocus);
  setRange(0, 32767);
  connect(this, &QScrollBar::valueChanged, this, [this](int) { detail::UserHandler(onChange); });
  connect(this, &QScrollBar::sliderMoved, this, [this](int) { detail::UserHandler(onScroll); });
}

void ScrollBar::wheelEvent(QWheelEvent* e) {
  // As for the lists: the wheel is the focused control's, not the one under
  // the mouse.
  if (!hasFocus()) {
    e->ignore();
    return;
  }
  QScrollBar::wheelEvent(e);
}

void ScrollBar::keyPressEvent(QKeyEvent* e) {
  // Qt turns a scroll bar's controls round for its wheel, and on a horizontal
  // bar the left and right arrows turn with them; here the right arrow moves
  // the thumb to the right (to the left in a right-to-left layout).
  const bool arrow = e->key() == Qt::Key_Left || e->key() == Qt::Key_Right;
  if (orientation() == Qt::Horizontal && arrow && e->modifiers() == Qt::NoModifier) {
    const bool towardsMax = (e->key() == Qt::Key_Right) != isRightToLeft();
    triggerAction(towardsMax ? SliderSingleStepAdd : SliderSingleStepSub);
    e->accept();
    return;
  }
  QScrollBar::keyPressEvent(e);
}

void ScrollBar::SetValue(int32_t v) {
  if (v < minimum() || v > maximum()) throw Failure("Invalid property value");
  if (v == value()) return;
  {
    QSignalBlocker block(this);
    setValue(v);
  }
  detail::CallHandler(onChange);
}

void ScrollBar::SetMin(int32_t v) {
  const int before = value();
  {
    QSignalBlocker block(this);
    setMinimum(v);
  }
  if (value() != before) detail::CallHandler(onChange);
}

void ScrollBar::SetMax(int32_t v) {
  const int before = value();
  {
    QSignalBlocker block(this);
    setMaximum(v);
  }
  if (value() != before) detail::CallHandler(onChange);
}

}  // namespace wv
