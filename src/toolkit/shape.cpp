/*
 * Paints a filled rectangle and a line as child widgets that let mouse events through to what lies
 * beneath.
 */
#include "toolkit/shape.h"

#include <QPainter>
#include <algorithm>

#include "toolkit/appearance.h"

namespace wv {

Shape::Shape(QWidget* parent, int32_t fillColour) : QWidget(parent), fill_(fillColour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  lower();
}

void Shape::SetFillColor(int32_t colour) {
  fill_ = colour;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ToQColor(fill_));
}

LineShape::LineShape(QWidget* parent, int x1, int y1, int x2, int y2, int32_t colour)
    : QWidget(parent), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  SetEnds(x1, y1, x2, y2);
}

void LineShape::SetEnds(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  // Both end pixels count, hence the + 1: (10, 5) to (4, 5) gives a 7 x 1 widget at (4, 5), with
  // a_ at (6, 0) and b_ at (0, 0).
  setGeometry(left, top, std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
  a_ = QPoint(x1 - left, y1 - top);
  b_ = QPoint(x2 - left, y2 - top);
  update();
}

void LineShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(ToQColor(colour_));
  p.drawLine(a_, b_);
}

}  // namespace wv
