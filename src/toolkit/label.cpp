/*
 * Adapts QLabel to captions in the program's own text form and reports left clicks through
 * onClick. SetCaption and Caption convert in opposite directions, so callers never handle the
 * widget's inner text.
 */
#include "toolkit/label.h"

#include <QMouseEvent>

#include "toolkit/appearance.h"
#include "toolkit/handler_call.h"
#include "toolkit/qt_text.h"

namespace wv {

Label::Label(QWidget* parent, const std::string& caption) : QLabel(parent) {
  // Plain text keeps QLabel from reading a caption with tags as rich text.
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetCaption(caption);
}

void Label::SetCaption(const std::string& c) { setText(DisplayText(c)); }

std::string Label::Caption() const { return ProgramText(text()); }

void Label::SetBold(bool on) { wv::SetBold(this, on); }

bool Label::Bold() const { return font().bold(); }

void Label::SetAlignment(Qt::Alignment a) {
  // Vertical flags are dropped: AlignRight with AlignVCenter becomes AlignRight with AlignTop.
  setAlignment((a & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void Label::SetBackColor(int32_t colour) { wv::SetBackColor(this, colour); }

void Label::SetForeColor(int32_t colour) { wv::SetForeColor(this, colour); }

void Label::mouseReleaseEvent(QMouseEvent* e) {
  // A release outside the label is no click. The base class still runs afterwards, so the handler
  // must not delete the label directly.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) detail::UserHandler(onClick);
  QLabel::mouseReleaseEvent(e);
}

}  // namespace wv
