#include "ui/mouse_wheel_code.h"

#include <QApplication>
#include <QPointer>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <cstdint>

#include "base/failure.h"
#include "render/ogl_graphics.h"
#include "ui/frm_main.h"

namespace wv {

namespace {

// The key state handed to MouseWheel: one bit per held mouse button and for
// Shift and Ctrl.
enum : int32_t { kKeyLeft = 0x1, kKeyRight = 0x2, kKeyShift = 0x4, kKeyControl = 0x8, kKeyMiddle = 0x10 };

int32_t KeyState(const QWheelEvent& e) {
  int32_t keys = 0;
  if (e.buttons() & Qt::LeftButton) keys |= kKeyLeft;
  if (e.buttons() & Qt::RightButton) keys |= kKeyRight;
  if (e.buttons() & Qt::MiddleButton) keys |= kKeyMiddle;
  if (e.modifiers() & Qt::ShiftModifier) keys |= kKeyShift;
  if (e.modifiers() & Qt::ControlModifier) keys |= kKeyControl;
  return keys;
}

class WheelFilter : public QObject {
 public:
  using QObject::QObject;

  // The window whose wheel is delivered; cleared by Qt when it goes.
  QPointer<frm_main_t> hooked;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // The window system hands a wheel event to a surface first; only then is
    // it passed down to the widget under the mouse (and up again to its
    // parents). Looking at the surfaces alone sees every turn exactly once.
    if (e->type() != QEvent::Wheel || !watched->isWindowType() || !hooked) return false;
    auto* surface = static_cast<QWindow*>(watched);
    if (surface != hooked->windowHandle() && surface != OGL.View()) return false;
    const auto* wheel = static_cast<const QWheelEvent*>(e);
    // Only the vertical wheel moves the camera; a sideways tilt does not.
    const int32_t rotation = wheel->angleDelta().y();
    if (rotation == 0) return false;
    const QPointF at = wheel->globalPosition();
    frm_main_t* frm = hooked;
    // A failed frame must not unwind through Qt's event delivery.
    RunStep([&] {
      frm->MouseWheel(KeyState(*wheel), rotation, static_cast<int32_t>(std::lround(at.x())),
                      static_cast<int32_t>(std::lround(at.y())));
    });
    return false;
  }
};

QPointer<WheelFilter>& Filter() {
  static QPointer<WheelFilter> filter;
  return filter;
}

}  // namespace

void Wheel_Hook(frm_main_t& frm) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  QPointer<WheelFilter>& filter = Filter();
  // Owned by the application, so it never outlives the event delivery.
  if (!filter) filter = new WheelFilter(app);
  filter->hooked = &frm;
  app->installEventFilter(filter);
}

void Wheel_Unhook() {
  QPointer<WheelFilter>& filter = Filter();
  if (!filter) return;
  filter->hooked = nullptr;
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(filter);
}

bool Wheel_Hooked() {
  const QPointer<WheelFilter>& filter = Filter();
  return filter && filter->hooked;
}

}  // namespace wv
