#include "toolkit/combo_box.h"

#include <QSignalBlocker>
#include <QWheelEvent>

#include "base/failure.h"
#include "toolkit/handler_call.h"
#include "toolkit/qt_text.h"

namespace wv {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // A turn of the wheel gives no focus (see wheelEvent).
  setFocusPolicy(Qt::StrongFocus);
  setMaxVisibleItems(16);
  // Signals reach these only from the user: code changes run with them blocked.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
    userChangeReported_ = true;
    detail::UserHandler(onClick);
  });
  // Qt reports every pick of the user as activated, after the index change it
  // made. A pick of the row already chosen changes nothing and is still a
  // choice; a pick that changed the index was reported above.
  connect(this, &QComboBox::activated, this, [this](int) {
    const bool reported = userChangeReported_;
    userChangeReported_ = false;
    if (!reported) detail::UserHandler(onClick);
  });
}

void ComboBox::wheelEvent(QWheelEvent* e) {
  // Qt scrolls the row of any list under the mouse; here only the focused
  // list takes the wheel, so a turn over the edit panel meant for the camera
  // never changes a row. Passed on, the turn is the parent's.
  if (!hasFocus()) {
    e->ignore();
    return;
  }
  QComboBox::wheelEvent(e);
}

void ComboBox::AddItem(const std::string& text) {
  const int before = currentIndex();
  QSignalBlocker block(this);
  addItem(ToQString(text));
  // Qt chooses row 0 when the first row of a list arrives; the list keeps no
  // row chosen until told.
  if (currentIndex() != before) setCurrentIndex(before);
}

void ComboBox::Clear() {
  QSignalBlocker block(this);
  clear();
}

std::string ComboBox::List(int row) const {
  if (row < 0 || row >= count()) throw Failure("Invalid property array index");
  return ToStdString(itemText(row));
}

void ComboBox::SetListIndex(int row) {
  if (row < -1 || row >= count()) throw Failure("Invalid property value");
  const int before = currentIndex();
  {
    QSignalBlocker block(this);
    setCurrentIndex(row);
  }
  if (currentIndex() != before) detail::CallHandler(onClick);
}

std::string ComboBox::Text() const { return currentIndex() < 0 ? std::string() : ToStdString(currentText()); }

}  // namespace wv
