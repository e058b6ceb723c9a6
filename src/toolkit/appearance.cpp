/*
 * Converts between packed colour numbers and QColor, and reads or changes a widget's palette,
 * font, geometry and stacking. The colour setters and getters first resolve the widget that really
 * shows the text, then pick the palette role by its kind, so a colour set on a wrapper is read
 * back from the same inner editor. Setters edit a copy of the palette or font and assign it back.
 */
#include "toolkit/appearance.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "toolkit/qt_text.h"
#include "toolkit/units.h"

namespace wv {

int32_t RGB(int red, int green, int blue) {
  // Each part is cut to its low byte, so 256 becomes 0 rather than carrying into the next colour.
  return (red & 0xFF) + 256 * (green & 0xFF) + 65536 * (blue & 0xFF);
}

QColor ToQColor(int32_t colour) {
  // Red sits in the lowest byte: 3947775 (255 + 256 * 60 + 65536 * 60) gives red 255, green 60,
  // blue 60.
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int32_t ColourValue(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

int32_t ButtonFaceColour() { return ColourValue(QApplication::palette().color(QPalette::Button)); }

namespace {

// Edit boxes paint their text area with the Base role, everything else with
// Window.
bool IsEditArea(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QAbstractScrollArea*>(w) != nullptr;
}

// Looks at direct children only and answers the widget itself when none is an edit area, so the
// result is null only for a null argument.
QWidget* EditorOf(QWidget* w) {
  // A TextBox holds its editor as the only child widget.
  if (!IsEditArea(w)) {
    for (QObject* o : w->children()) {
      if (auto* child = qobject_cast<QWidget*>(o); child && IsEditArea(child)) return child;
    }
  }
  return w;
}

}  // namespace

void SetBackColor(QWidget* w, int32_t colour) {
  QWidget* target = EditorOf(w);
  QPalette p = target->palette();
  QColor c = ToQColor(colour);
  if (IsEditArea(target)) {
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Disabled, QPalette::Base, c);
  } else {
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    // Without this Qt leaves a plain child widget's background unpainted and the Window colour
    // would not show.
    target->setAutoFillBackground(true);
  }
  target->setPalette(p);
}

int32_t BackColorOf(const QWidget* w) {
  // The cast only lets the shared lookup take the widget; nothing is changed through it.
  const QWidget* target = EditorOf(const_cast<QWidget*>(w));
  return ColourValue(target->palette().color(IsEditArea(target) ? QPalette::Base : QPalette::Window));
}

void SetForeColor(QWidget* w, int32_t colour) {
  QWidget* target = EditorOf(w);
  QPalette p = target->palette();
  QColor c = ToQColor(colour);
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  target->setPalette(p);
}

int32_t ForeColorOf(const QWidget* w) {
  const QWidget* target = EditorOf(const_cast<QWidget*>(w));
  return ColourValue(target->palette().color(IsEditArea(target) ? QPalette::Text : QPalette::WindowText));
}

void SetFont(QWidget* w, double points, bool bold, const std::string& family) {
  QFont f = w->font();
  // Qt accepts only point sizes above zero, so 0 must skip the call.
  if (points > 0) f.setPointSizeF(points);
  f.setBold(bold);
  if (!family.empty()) f.setFamily(ToQString(family));
  w->setFont(f);
}

void SetBold(QWidget* w, bool bold) {
  QFont f = w->font();
  f.setBold(bold);
  w->setFont(f);
}

void SetDesignFont(QWidget* w, double points) {
  QFont f = w->font();
  // Qt tries the families in this order; the style hint below guides its choice when none of them
  // is installed.
  f.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "Nimbus Sans", "Helvetica",
                 "DejaVu Sans Condensed"});
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(points);
  w->setFont(f);
}

void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void ZOrder(QWidget* w, int position) {
  if (position == 0)
    w->raise();
  else
    w->lower();
}

}  // namespace wv
