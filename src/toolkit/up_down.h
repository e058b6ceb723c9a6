#pragma once
// Up-down (spin arrows without a box of their own). Value, Min and Max are
// 32-bit integers, step 1; Min may exceed Max, the arrows then count down
// towards Max. With a buddy text box the new value is written into the buddy
// as plain decimal text before onChange runs. onChange runs only when the
// value really changes, whether code set it or the user clicked an arrow.

#include <QWidget>
#include <cstdint>
#include <functional>

#include "controls/control_faces.h"

namespace wv {

class TextBox;

class UpDown : public QWidget, public UpDownFace {
  Q_OBJECT
 public:
  // Vertical: the upper arrow goes towards Max. Horizontal: the right arrow.
  explicit UpDown(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

  // As the face the code below the window holds.
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool on) override { setEnabled(on); }

  int32_t Value() const override { return value_; }
  // A value outside the range fails with "Invalid property value" and changes
  // nothing (no event).
  void SetValue(int32_t v) override;
  int32_t Min() const override { return min_; }
  int32_t Max() const override { return max_; }
  // A limit that leaves the value outside the range moves the value to the
  // nearest end of it, which raises onChange like any real change.
  void SetMin(int32_t v) override;
  void SetMax(int32_t v) override;
  void SetRange(int32_t min, int32_t max);
  bool InRange(long long v) const;

  // The buddy is not written until the value changes.
  void SetBuddy(TextBox* buddy) { buddy_ = buddy; }
  TextBox* Buddy() const { return buddy_; }

  // One click on an arrow, as the user's. When the buddy holds an integer
  // within the range (the user may have typed there) the step starts from it,
  // so the arrows go on from what the box shows; otherwise from Value. The
  // value stops at the ends of the range.
  void StepUp();
  void StepDown();

  Qt::Orientation Orientation() const { return orientation_; }

  std::function<void()> onChange;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void timerEvent(QTimerEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void Step(int upper, bool byUser);
  void Apply(int32_t v, bool byUser);
  void ClampIntoRange();
  // +1 on the upper (or right) arrow, -1 on the other.
  int ArrowAt(const QPoint& p) const;

  Qt::Orientation orientation_;
  int32_t value_ = 0;
  int32_t min_ = 0;
  int32_t max_ = 10;
  TextBox* buddy_ = nullptr;
  int pressed_ = 0;
  int repeatTimer_ = 0;
  bool repeating_ = false;
};

}  // namespace wv
