#include "toolkit/events.h"

#include <QCoreApplication>
#include <QEvent>

namespace wv {

void DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Without a running event loop Qt never carries out deleteLater; the render
  // loop is the program's event loop, so it does so here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace wv
