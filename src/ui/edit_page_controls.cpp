/*
 * Makes one control per call, names it, converts its design rectangle from twips to pixels and
 * returns it for the caller to keep. Most makers go through one shared placing step and then add
 * what their kind needs, such as a caption fit, a lock or a range. Lines and rectangles bypass
 * that step and get no object name. Steps that measure a control come after its placing and after
 * its font is set, since they read the real size and font.
 */
#include "ui/edit_page_controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "base/text.h"
#include "toolkit/appearance.h"
#include "toolkit/qt_text.h"
#include "toolkit/units.h"

namespace wv::edit_page {

namespace {

// Returns the control under its own type, so the makers can go on calling that type's methods
// without a cast.
template <class W>
W* Placed(W* w, const std::string& name, Twip at) {
  w->setObjectName(ToQString(name));
  PlaceTwips(w, at.left, at.top, at.width, at.height);
  return w;
}

}  // namespace

std::string Indexed(const char* name, int index) { return std::string(name) + "(" + TextOf(index) + ")"; }

Label* NewLabel(QWidget* page, const std::string& name, const std::string& caption, Twip at) {
  auto* l = Placed(new Label(page, caption), name, at);
  FitOneLineCaption(l);
  return l;
}

// Bold has to be set before the fit: bold text is usually wider, and measuring the plain face
// could leave the box too narrow.
Label* NewBoldLabel(QWidget* page, const std::string& name, const std::string& caption, Twip at) {
  auto* l = Placed(new Label(page, caption), name, at);
  l->SetBold(true);
  FitOneLineCaption(l);
  return l;
}

// Boxes at least two lines high are left alone and keep wrapping. With a line spacing of 13
// pixels, a box 17 high is below 26 and is fitted, one 33 high is not. The box only ever grows, so
// a second call with a smaller font doesn't narrow it again.
void FitOneLineCaption(Label* l) {
  const QFontMetrics fm(l->font());
  if (l->height() >= 2 * fm.lineSpacing()) return;
  // A box of one line shows its caption on that line; a wrapped second word
  // would fall below the box.
  l->setWordWrap(false);
  // A caption 63 pixels wide needs 64, so a box of 57 becomes 64 wide with its left edge
  // unchanged.
  const int needed = fm.horizontalAdvance(l->text()) + 1;
  if (needed > l->width()) l->resize(needed, l->height());
}

TextBox* NewTextBox(QWidget* page, const std::string& name, const std::string& text, Twip at) {
  auto* t = Placed(new TextBox(page), name, at);
  t->SetText(text);
  return t;
}

TextBox* NewDisplayBox(QWidget* page, const std::string& name, const std::string& text, Twip at) {
  TextBox* t = NewTextBox(page, name, text, at);
  t->SetLocked(true);
  // The system colour is read once, when the box is made.
  SetBackColor(t, ButtonFaceColour());
  return t;
}

UpDown* NewUpDown(QWidget* page, const std::string& name, Twip at, int32_t min, int32_t max, TextBox* buddy) {
  auto* u = Placed(new UpDown(page, Qt::Vertical), name, at);
  u->SetRange(min, max);
  u->SetBuddy(buddy);
  return u;
}

UpDown* NewSideUpDown(QWidget* page, const std::string& name, Twip at, int32_t min, int32_t max) {
  auto* u = Placed(new UpDown(page, Qt::Horizontal), name, at);
  u->SetRange(min, max);
  return u;
}

ComboBox* NewComboBox(QWidget* page, const std::string& name, Twip at, std::initializer_list<const char*> rows) {
  auto* c = Placed(new ComboBox(page), name, at);
  for (const char* row : rows) c->AddItem(row);
  return c;
}

CheckBox* NewCheckBox(QWidget* page, const std::string& name, const std::string& caption, Twip at) {
  return Placed(new CheckBox(page, caption), name, at);
}

Button* NewButton(QWidget* page, const std::string& name, const std::string& caption, Twip at) {
  return Placed(new Button(page, caption), name, at);
}

Button* NewWrappedButton(QWidget* page, const std::string& name, const std::string& caption, Twip at) {
  Button* b = NewButton(page, name, caption, at);
  // The button keeps its text (handlers and tests read it) but paints it
  // invisibly; a wrapping label on top shows it and greys with the button.
  QPalette p = b->palette();
  // The disabled group is included because otherwise a greyed button would paint its own caption
  // under the label's.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    p.setColor(group, QPalette::ButtonText, Qt::transparent);
  b->setPalette(p);
  auto* shown = new QLabel(b->text(), b);
  shown->setObjectName(ToQString(name + ".caption"));
  shown->setTextFormat(Qt::PlainText);
  shown->setWordWrap(true);
  shown->setAlignment(Qt::AlignCenter);
  // The label covers nearly the whole button, so the mouse has to pass through it to the button.
  shown->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A child of a button would take the button's (invisible) text role.
  shown->setForegroundRole(QPalette::WindowText);
  // Taken once from the placed button, 2 pixels in on each side; resizing the button later doesn't
  // resize the label.
  shown->setGeometry(b->rect().adjusted(2, 2, -2, -2));
  return b;
}

ScrollBar* NewVScrollBar(QWidget* page, const std::string& name, Twip at) {
  return Placed(new ScrollBar(page, Qt::Vertical), name, at);
}

ScrollBar* NewHScrollBar(QWidget* page, const std::string& name, Twip at) {
  return Placed(new ScrollBar(page, Qt::Horizontal), name, at);
}

LineShape* NewLine(QWidget* page, int x1, int y1, int x2, int y2) {
  // The line is built directly from pixel coordinates, so each twip value is converted here.
  return new LineShape(page, Twips(x1), Twips(y1), Twips(x2), Twips(y2));
}

Shape* NewRectangle(QWidget* page, int32_t colour, Twip at) {
  auto* s = new Shape(page, colour);
  PlaceTwips(s, at.left, at.top, at.width, at.height);
  return s;
}

}  // namespace wv::edit_page
