#pragma once
// A shown top-level widget standing in for the main window's 3D view, with
// the one rendering context on it.

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "render/ogl_graphics.h"

namespace wv::test {

// The host of the running test program, released before the application.
inline std::unique_ptr<QWidget>& Host() {
  static std::unique_ptr<QWidget> host;
  return host;
}

// Shows a host of the given size and initialises OGL on it; answers
// Initialise's result. The host replaces any earlier one.
inline bool StartContext(int width = 320, int height = 240) {
  std::unique_ptr<QWidget>& host = Host();
  OGL.CleanUp();
  host = std::make_unique<QWidget>();
  host->resize(width, height);
  bool ok = OGL.Initialise(host.get());
  host->show();
  // Let the window system map the view so that frames can be presented, for
  // up to ten seconds by the clock: event processing returns as soon as
  // nothing is pending, so the wait sleeps a little between rounds.
  QElapsedTimer clock;
  clock.start();
  while (OGL.View() && !OGL.View()->isExposed() && !clock.hasExpired(10000)) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  QApplication::processEvents();
  return ok;
}

}  // namespace wv::test
