/*
 * Paints a group frame by hand: an etched border with the caption set into its top edge. The
 * setters store the new value and ask for a repaint, and paintEvent draws from caption_, border_
 * and the widget's palette and font.
 */
#include "toolkit/frame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "toolkit/appearance.h"
#include "toolkit/qt_text.h"

namespace wv {

Frame::Frame(QWidget* parent, const std::string& caption) : QWidget(parent), caption_(ToQString(caption)) {}

void Frame::SetCaption(const std::string& c) {
  caption_ = ToQString(c);
  update();
}

std::string Frame::Caption() const { return ToStdString(caption_); }

void Frame::SetBorder(bool on) {
  border_ = on;
  update();
}

// The wv:: prefix is needed because the member's own name hides the free function.
void Frame::SetBackColor(int32_t colour) { wv::SetBackColor(this, colour); }

void Frame::paintEvent(QPaintEvent*) {
  if (!border_ && caption_.isEmpty()) return;
  QPainter p(this);
  const QFontMetrics fm(font());
  // The border starts at half the text height, so its top line runs through the middle of the
  // caption: a 16 pixel font puts it at y = 8.
  const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
  if (border_) {
    // Etched: a dark line with a light one just inside.
    const QRect r = rect().adjusted(0, top, -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.adjusted(1, 1, 0, 0));
  }
  if (!caption_.isEmpty()) {
    const QString shown = QString(caption_).remove(QChar('&'));
    const QRect textRect(8, 0, fm.horizontalAdvance(shown) + 4, fm.height());
    // Painted after the border, this gap keeps the line from crossing the text.
    p.fillRect(textRect, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(textRect, Qt::AlignCenter, shown);
  }
}

void Frame::BringToFront() { ZOrder(this, 0); }

}  // namespace wv
