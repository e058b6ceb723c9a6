/*
 * Maps Qt's three check states to 0, 1 and 2 and runs onClick once per change. A user's click
 * reaches it through stateChanged; SetValue blocks that signal and calls the handler itself.
 */
#include "toolkit/check_box.h"

#include <QSignalBlocker>

#include "base/failure.h"
#include "toolkit/handler_call.h"
#include "toolkit/qt_text.h"

namespace wv {

CheckBox::CheckBox(QWidget* parent, const std::string& caption) : QCheckBox(ToQString(caption), parent) {
  setTristate(true);
  connect(this, &QCheckBox::stateChanged, this, [this](int) { detail::UserHandler(onClick); });
}

int CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void CheckBox::SetValue(int v) {
  Qt::CheckState s;
  switch (v) {
    case 0: s = Qt::Unchecked; break;
    case 1: s = Qt::Checked; break;
    case 2: s = Qt::PartiallyChecked; break;
    default: throw Failure("Invalid property value");
  }
  // Setting the value already held returns here, so onClick does not run.
  if (s == checkState()) return;
  {
    // The block ends with this scope, before onClick runs, so changes the handler makes to the box
    // still send their signals.
    QSignalBlocker block(this);
    setCheckState(s);
  }
  detail::CallHandler(onClick);
}

void CheckBox::SetCaption(const std::string& c) { setText(ToQString(c)); }
std::string CheckBox::Caption() const { return ToStdString(text()); }

void CheckBox::nextCheckState() {
  // The user never produces the greyed state: a click turns the box on from
  // off and off from anything else.
  setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace wv
