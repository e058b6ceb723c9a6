/*
 * Runs onClick by two routes: a mouse click or a window shortcut arrives through Qt's clicked
 * signal, while Press calls the handler directly. The shortcuts are children of the button, and
 * the pointers to them also record whether it is the default or cancel button.
 */
#include "toolkit/button.h"

#include <QShortcut>

#include "toolkit/handler_call.h"
#include "toolkit/qt_text.h"

namespace wv {

Button::Button(QWidget* parent, const std::string& caption) : QPushButton(ToQString(caption), parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this](bool) { detail::UserHandler(onClick); });
}

void Button::SetCaption(const std::string& c) { setText(ToQString(c)); }

std::string Button::Caption() const { return ToStdString(text()); }

namespace {

// A shortcut of the whole window that presses the button as a click would.
QShortcut* WindowKey(Button* b, const QKeySequence& keys) {
  auto* s = new QShortcut(keys, b);
  s->setContext(Qt::WindowShortcut);
  QObject::connect(s, &QShortcut::activated, b, [b] {
    // click() already ignores a disabled button but not a hidden one.
    if (b->isEnabled() && b->isVisible()) b->click();
  });
  return s;
}

}  // namespace

void Button::SetDefault(bool on) {
  setDefault(on);
  // The old shortcuts go first: two live ones on the same key would be ambiguous to Qt, and
  // neither would be activated.
  delete defaultKeys_;
  delete defaultEnter_;
  defaultKeys_ = defaultEnter_ = nullptr;
  if (on) {
    defaultKeys_ = WindowKey(this, QKeySequence(Qt::Key_Return));
    defaultEnter_ = WindowKey(this, QKeySequence(Qt::Key_Enter));
  }
}

void Button::SetCancel(bool on) {
  delete cancelKey_;
  cancelKey_ = on ? WindowKey(this, QKeySequence(Qt::Key_Escape)) : nullptr;
}

void Button::Press() {
  if (isEnabled()) detail::CallHandler(onClick);
}

}  // namespace wv
