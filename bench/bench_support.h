#pragma once
// What the GL benchmarks share: the program's rendering context on a shown
// host widget of the view's size, the view size and renderer in the report,
// and frame timing with the render loop's event processing between frames.

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>

#include "render/ogl_graphics.h"

namespace wv::bench {

// The host with OGL initialised on it, shown, once its 3D view is exposed
// (or two seconds have passed); null when no context could be made. The
// context swaps without waiting for a display refresh, which would cap every
// frame rate at the refresh rate on a real display.
inline std::unique_ptr<QWidget> ShowGLHost(int width, int height) {
  auto host = std::make_unique<QWidget>();
  host->resize(width, height);
  OGL.SetSwapInterval(0);
  if (!OGL.Initialise(host.get())) return nullptr;
  host->show();
  // By the clock: event processing returns as soon as nothing is pending.
  QElapsedTimer clock;
  clock.start();
  while (!OGL.View()->isExposed() && !clock.hasExpired(2000)) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  QApplication::processEvents();
  return host;
}

// The 3D view in device pixels, the size the drawing code is given.
inline QSize DeviceViewSize() { return OGL.ViewContainer()->size() * OGL.DevicePixelRatio(); }

// Puts the view size, the GL renderer and the swap interval in the report's
// context.
inline void AddViewContext() {
  const QSize device = DeviceViewSize();
  benchmark::AddCustomContext("view", std::to_string(device.width()) + " x " + std::to_string(device.height()));
  benchmark::AddCustomContext("renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  benchmark::AddCustomContext("swap interval", std::to_string(OGL.SwapInterval()));
}

// Times frame() once per iteration with the events processed after it, as
// the render loop does, waits for GL to finish, and reports frames per second.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
  for (auto _ : state) {
    frame();
    QApplication::processEvents();
  }
  glFinish();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace wv::bench
