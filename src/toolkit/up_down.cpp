#include "toolkit/up_down.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimerEvent>
#include <algorithm>
#include <string>

#include "base/failure.h"
#include "base/text.h"
#include "toolkit/handler_call.h"
#include "toolkit/text_box.h"

namespace wv {

namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 60;

// A buddy's text as the spin control reads it: blanks, an optional minus and
// digits only. Anything else is not a position.
bool ParseBuddy(const std::string& text, long long& out) {
  size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  while (n > i && text[n - 1] == ' ') --n;
  bool negative = false;
  if (i < n && text[i] == '-') {
    negative = true;
    ++i;
  }
  if (i == n || n - i > 11) return false;
  long long v = 0;
  for (; i < n; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  out = negative ? -v : v;
  return true;
}

}  // namespace

UpDown::UpDown(QWidget* parent, Qt::Orientation orientation) : QWidget(parent), orientation_(orientation) {
  // Clicking the arrows leaves the focus where it was (in the buddy box, say),
  // so the user can type on after stepping.
  setFocusPolicy(Qt::NoFocus);
}

bool UpDown::InRange(long long v) const {
  return v >= std::min(min_, max_) && v <= std::max(min_, max_);
}

void UpDown::SetValue(int32_t v) {
  if (!InRange(v)) throw Failure("Invalid property value");
  Apply(v, false);
}

void UpDown::Apply(int32_t v, bool byUser) {
  if (v == value_) return;
  value_ = v;
  if (buddy_) buddy_->SetText(TextOf(v));
  update();
  if (byUser)
    detail::UserHandler(onChange);
  else
    detail::CallHandler(onChange);
}

void UpDown::ClampIntoRange() {
  if (!InRange(value_)) Apply(std::clamp(value_, std::min(min_, max_), std::max(min_, max_)), false);
}

void UpDown::SetMin(int32_t v) {
  min_ = v;
  ClampIntoRange();
  update();
}

void UpDown::SetMax(int32_t v) {
  max_ = v;
  ClampIntoRange();
  update();
}

void UpDown::SetRange(int32_t min, int32_t max) {
  min_ = min;
  max_ = max;
  ClampIntoRange();
  update();
}

void UpDown::StepUp() { Step(+1, false); }
void UpDown::StepDown() { Step(-1, false); }

// upper: +1 for the upper (or right) arrow, -1 for the other.
void UpDown::Step(int upper, bool byUser) {
  if (!isEnabled()) return;
  long long base = value_;
  if (buddy_) {
    long long typed;
    if (ParseBuddy(buddy_->Text(), typed) && InRange(typed)) base = typed;
  }
  long long delta = (max_ >= min_) ? upper : -upper;
  long long next = std::clamp<long long>(base + delta, std::min(min_, max_), std::max(min_, max_));
  int32_t v = static_cast<int32_t>(next);
  if (v == value_) {
    // The value is unchanged but the buddy may show a typed number: the
    // click puts the value back into the buddy, so box and arrows agree.
    if (buddy_ && buddy_->Text() != TextOf(v)) buddy_->SetText(TextOf(v));
    return;
  }
  Apply(v, byUser);
}

int UpDown::ArrowAt(const QPoint& p) const {
  if (orientation_ == Qt::Vertical) return p.y() < height() / 2 ? +1 : -1;
  return p.x() >= width() / 2 ? +1 : -1;
}

QSize UpDown::sizeHint() const { return orientation_ == Qt::Vertical ? QSize(17, 19) : QSize(33, 17); }

void UpDown::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionButton opt;
  const bool vertical = orientation_ == Qt::Vertical;
  const QRect first = vertical ? QRect(0, 0, width(), height() / 2) : QRect(0, 0, width() / 2, height());
  const QRect second = vertical ? QRect(0, height() / 2, width(), height() - height() / 2)
                                : QRect(width() / 2, 0, width() - width() / 2, height());
  // first = up / left arrow, second = down / right arrow.
  const int firstArrow = vertical ? +1 : -1;
  for (int part = 0; part < 2; ++part) {
    const QRect r = part == 0 ? first : second;
    const int arrow = part == 0 ? firstArrow : -firstArrow;
    opt.initFrom(this);
    opt.rect = r;
    opt.state = QStyle::State_Raised;
    if (isEnabled()) opt.state |= QStyle::State_Enabled;
    if (pressed_ == arrow) opt.state = (opt.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
    QStyleOption arrowOpt;
    arrowOpt.initFrom(this);
    arrowOpt.rect = r.adjusted(2, 2, -2, -2);
    QStyle::PrimitiveElement pe;
    if (vertical)
      pe = part == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown;
    else
      pe = part == 0 ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight;
    style()->drawPrimitive(pe, &arrowOpt, &p, this);
  }
}

void UpDown::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !isEnabled()) {
    QWidget::mousePressEvent(e);
    return;
  }
  pressed_ = ArrowAt(e->position().toPoint());
  update();
  Step(pressed_, true);
  repeating_ = false;
  if (repeatTimer_) killTimer(repeatTimer_);
  repeatTimer_ = startTimer(kFirstRepeatMs);
}

void UpDown::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    pressed_ = 0;
    if (repeatTimer_) killTimer(repeatTimer_);
    repeatTimer_ = 0;
    update();
  }
  QWidget::mouseReleaseEvent(e);
}

void UpDown::timerEvent(QTimerEvent* e) {
  if (e->timerId() != repeatTimer_) {
    QWidget::timerEvent(e);
    return;
  }
  // A message box that a step raised takes the mouse, so the release never
  // reaches the arrows: they stop repeating once a modal window is up or the
  // button is no longer held, instead of raising box after box.
  const bool held = (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
  if (pressed_ == 0 || !isEnabled() || !held || QApplication::activeModalWidget() != nullptr) {
    killTimer(repeatTimer_);
    repeatTimer_ = 0;
    pressed_ = 0;
    update();
    return;
  }
  if (!repeating_) {
    killTimer(repeatTimer_);
    repeatTimer_ = startTimer(kRepeatMs);
    repeating_ = true;
  }
  Step(pressed_, true);
}

void UpDown::keyPressEvent(QKeyEvent* e) {
  const bool vertical = orientation_ == Qt::Vertical;
  if ((vertical && e->key() == Qt::Key_Up) || (!vertical && e->key() == Qt::Key_Right)) {
    Step(+1, true);
  } else if ((vertical && e->key() == Qt::Key_Down) || (!vertical && e->key() == Qt::Key_Left)) {
    Step(-1, true);
  } else {
    QWidget::keyPressEvent(e);
  }
}

void UpDown::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange && !isEnabled()) {
    pressed_ = 0;
    if (repeatTimer_) killTimer(repeatTimer_);
    repeatTimer_ = 0;
  }
  QWidget::changeEvent(e);
}

}  // namespace wv
