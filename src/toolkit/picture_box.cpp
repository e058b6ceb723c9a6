/*
 * Keeps a lasting drawing in canvas_, so a repaint only copies that image and the caller need not
 * draw again. FitCanvas holds canvas_ at the inner size, the widget less its border, and runs
 * wherever border or size changes. The drawing methods paint straight into canvas_ and then call
 * Changed to schedule a repaint. picture_ is kept apart as the background that Cls puts back.
 * Mouse positions are shifted by the border before the handlers get them, so they match the
 * drawing's coordinates.
 */
#include "toolkit/picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "toolkit/appearance.h"
#include "toolkit/handler_call.h"
#include "toolkit/key_codes.h"
#include "toolkit/qt_text.h"

namespace wv {

namespace {
constexpr int kBorderWidth = 2;

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(double v) { return static_cast<int>(std::lround(v)); }
}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), back_(ButtonFaceColour()), font_(font()) {
  // The kept drawing covers the whole inside; nothing shows through.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves are reported without a button too (the texture read-out needs them).
  setMouseTracking(true);
  FitCanvas();
}

// The border must go before AutoSize comes on. SetBorder keeps the outer size, so in the other
// order a picture already set would end up in a box 4 pixels too wide and too high.
void PictureBox::MakeHolder() {
  hide();
  SetBorder(false);
  SetAutoSize(true);
}

void PictureBox::SetBorder(bool on) {
  // The outer size stays; the inner size follows.
  border_ = on ? kBorderWidth : 0;
  FitCanvas();
  Changed();
}

// Clamped at 0: a box 3 pixels wide with two 2-pixel borders would otherwise give -1.
int PictureBox::ScaleWidth() const { return std::max(0, width() - 2 * border_); }
int PictureBox::ScaleHeight() const { return std::max(0, height() - 2 * border_); }

void PictureBox::SetInnerSize(int w, int h) {
  resize(std::max(0, w) + 2 * border_, std::max(0, h) + 2 * border_);
  // A hidden widget gets its resize event only when shown; the kept drawing
  // must have the new size at once.
  FitCanvas();
}

// Rebuilds the canvas in layers: back colour, picture, then the old drawing. The old drawing is
// opaque, so growing from 100 to 120 pixels wide shows the picture only in columns 100 to 119.
// Shrinking cuts off what lies outside for good. With no inner area the canvas is a null image,
// which the drawing methods test for.
void PictureBox::FitCanvas() {
  const QSize inner(ScaleWidth(), ScaleHeight());
  if (canvas_.size() == inner) return;
  QImage next(inner, QImage::Format_RGB32);
  next.fill(ToQColor(back_));
  if (!next.isNull()) {
    QPainter p(&next);
    if (!picture_.isNull()) p.drawImage(0, 0, picture_);
    if (!canvas_.isNull()) p.drawImage(0, 0, canvas_);
  }
  canvas_ = next;
}

void PictureBox::Changed() { update(); }

void PictureBox::SetBackColor(int32_t colour) {
  // Only the low 24 bits are kept, so -1 is stored as 0xFFFFFF.
  back_ = colour & 0xFFFFFF;
  Cls();
}

void PictureBox::SetPicture(const QImage& image) {
  picture_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
  // In a visible box this runs resizeEvent, and with it onResize, before the call returns; the
  // fill below then wipes whatever that handler drew.
  if (autoSize_ && !picture_.isNull()) SetInnerSize(picture_.width(), picture_.height());
  // A new picture replaces what was drawn.
  canvas_.fill(ToQColor(back_));
  if (!picture_.isNull() && !canvas_.isNull()) {
    QPainter p(&canvas_);
    p.drawImage(0, 0, picture_);
  }
  Changed();
}

void PictureBox::SetAutoSize(bool on) {
  autoSize_ = on;
  if (on && !picture_.isNull()) SetInnerSize(picture_.width(), picture_.height());
}

int32_t PictureBox::Point(int x, int y) const {
  // A null canvas has width and height 0, so this test covers it too. Colours are not negative,
  // which leaves -1 free to mean outside.
  if (x < 0 || y < 0 || x >= canvas_.width() || y >= canvas_.height()) return -1;
  const QRgb c = canvas_.pixel(x, y);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

void PictureBox::Cls() {
  if (!canvas_.isNull()) {
    canvas_.fill(ToQColor(back_));
    if (!picture_.isNull()) {
      QPainter p(&canvas_);
      p.drawImage(0, 0, picture_);
    }
  }
  // The print position is reset even when there is no canvas to clear. SetPicture leaves it alone.
  curX_ = curY_ = 0;
  Changed();
}

void PictureBox::PaintPicture(const QImage& src, double dx, double dy, double dw, double dh, double sx, double sy,
                              double sw, double sh) {
  if (src.isNull() || canvas_.isNull()) return;
  if (sw < 0) sw = src.width();
  if (sh < 0) sh = src.height();
  QPainter p(&canvas_);
  // Nearest-pixel stretching: a texture is shown with its texels sharp.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRectF(dx, dy, dw, dh), src, QRectF(sx, sy, sw, sh));
  Changed();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, std::optional<int32_t> colour, LineMode mode) {
  const QColor c = ToQColor(colour ? *colour : fore_);
  if (!canvas_.isNull()) {
    QPainter p(&canvas_);
    const QPoint a(Round(x1), Round(y1)), b(Round(x2), Round(y2));
    if (mode == LineMode::FilledBox) {
      // QRect takes both corners as inside: (2, 3) to (5, 7) fills 4 x 5 pixels.
      p.fillRect(QRect(a, b).normalized(), c);
    } else {
      QPen pen(c);
      // Width 0 is Qt's cosmetic pen, which is one pixel wide.
      pen.setWidth(drawWidth_ > 1 ? drawWidth_ : 0);
      pen.setCapStyle(Qt::SquareCap);
      pen.setJoinStyle(Qt::MiterJoin);
      p.setPen(pen);
      if (mode == LineMode::Box) {
        const QRect r = QRect(a, b).normalized();
        // drawRect's outline spans one pixel more than the rectangle.
        p.drawRect(r.adjusted(0, 0, -1, -1));
      } else {
        p.drawLine(a, b);
      }
    }
  }
  // The position moves even without a canvas, and keeps the unrounded end point.
  curX_ = x2;
  curY_ = y2;
  Changed();
}

double PictureBox::FontSize() const { return font_.pointSizeF(); }
void PictureBox::SetFontSize(double points) {
  // Sizes of zero or less are ignored, as QFont accepts only positive ones.
  if (points > 0) font_.setPointSizeF(points);
}
bool PictureBox::FontBold() const { return font_.bold(); }
void PictureBox::SetFontBold(bool on) { font_.setBold(on); }

int PictureBox::TextWidth(const std::string& text) const {
  const QFontMetrics fm(font_);
  int widest = 0;
  for (const QString& line : DisplayText(text).split(QChar('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

// Splitting an empty text still gives one empty line, so the result is at least one line high; a
// trailing line break adds another.
int PictureBox::TextHeight(const std::string& text) const {
  const QFontMetrics fm(font_);
  return fm.height() * static_cast<int>(DisplayText(text).split(QChar('\n')).size());
}

void PictureBox::Print(const std::string& text) {
  const QFontMetrics fm(font_);
  if (!canvas_.isNull()) {
    QPainter p(&canvas_);
    p.setFont(font_);
    p.setPen(ToQColor(fore_));
    double y = curY_;
    for (const QString& line : DisplayText(text).split(QChar('\n'))) {
      // drawText places the baseline, so the ascent is added to make curY_ the top of the line.
      // Each line starts at curX_, not only the first.
      p.drawText(QPointF(curX_, y + fm.ascent()), line);
      y += fm.height();
    }
  }
  curX_ = 0;
  // Moves down by every line printed: from 10, two lines of height 16 end at 42.
  curY_ += fm.height() * DisplayText(text).split(QChar('\n')).size();
  Changed();
}

void PictureBox::SetMousePointer(Qt::CursorShape shape) { setCursor(QCursor(shape)); }

void PictureBox::SetMouseIcon(const QCursor& cursor) { setCursor(cursor); }

QPointF PictureBox::Inner(const QPointF& widgetPos) const { return widgetPos - QPointF(border_, border_); }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (border_ > 0) {
    QStyleOptionFrame opt;
    opt.initFrom(this);
    opt.rect = rect();
    opt.lineWidth = border_;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    // WA_OpaquePaintEvent stops Qt from clearing the widget, so the area under the frame has to be
    // filled here.
    p.fillRect(rect(), palette().color(QPalette::Window));
    style()->drawPrimitive(QStyle::PE_Frame, &opt, &p, this);
  }
  p.drawImage(border_, border_, canvas_);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  // Must come before onResize, so that the handler draws on a canvas of the new size.
  FitCanvas();
  QWidget::resizeEvent(e);
  detail::UserHandler(onResize);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
  const QPointF p = Inner(e->position());
  detail::UserHandler(onMouseDown, MouseButtonCode(e->button()), ShiftState(e->modifiers()), static_cast<float>(p.x()),
                      static_cast<float>(p.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
  const QPointF p = Inner(e->position());
  detail::UserHandler(onMouseMove, MouseButtonsState(e->buttons()), ShiftState(e->modifiers()),
                      static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  const QPointF p = Inner(e->position());
  detail::UserHandler(onMouseUp, MouseButtonCode(e->button()), ShiftState(e->modifiers()), static_cast<float>(p.x()),
                      static_cast<float>(p.y()));
  // Qt sends the release here even when the mouse has left the box, hence the test. It uses the
  // outer rectangle, so a release on the border still counts as a click, and onClick follows
  // onMouseUp.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) detail::UserHandler(onClick);
}

void PictureBox::keyPressEvent(QKeyEvent* e) {
  // Without a handler the base class ignores the key and Qt offers it to the parent; with one, the
  // key stops here.
  if (!onKeyDown) {
    QWidget::keyPressEvent(e);
    return;
  }
  detail::UserHandler(onKeyDown, VirtualKeyCode(*e), ShiftState(e->modifiers()));
}

}  // namespace wv
