#include "toolkit/option_button.h"

#include <QSignalBlocker>

#include "toolkit/handler_call.h"
#include "toolkit/qt_text.h"

namespace wv {

OptionButton::OptionButton(QWidget* parent, const std::string& caption) : QRadioButton(ToQString(caption), parent) {
  connect(this, &QRadioButton::pressed, this, [this] { justToggled_ = false; });
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (!on) return;
    justToggled_ = true;
    detail::UserHandler(onClick);
  });
  // A click on the chosen option toggles nothing but is still a click.
  connect(this, &QRadioButton::clicked, this, [this](bool) {
    if (isChecked() && !justToggled_) detail::UserHandler(onClick);
    justToggled_ = false;
  });
}

void OptionButton::SetValue(bool on) {
  if (on == isChecked()) return;
  // Choosing one option clears its siblings; with signals blocked Qt's
  // exclusive handling still runs, and the cleared ones raise nothing.
  {
    QSignalBlocker block(this);
    setChecked(on);
  }
  if (on) detail::CallHandler(onClick);
}

void OptionButton::SetCaption(const std::string& c) { setText(ToQString(c)); }
std::string OptionButton::Caption() const { return ToStdString(text()); }

}  // namespace wv
