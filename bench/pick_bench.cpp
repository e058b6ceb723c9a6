// Picking and dragging on the seven-slot set of part files at the format's
// limits, in the real main window with a 3D view of 1024 x 768 pixels: one
// pick (the selection pass and the normal frame after it) beside one normal
// frame of the same scene, timed in turns in the same run (target: a pick
// costs at most 2.5 frames), and a drag in the Move tool, each step the
// view's mouse-move handler with its immediate frame (target: at least 30
// steps a second).
//
// The set is written by our own fixture code and loaded through the
// program's load path (the set question answered Yes). Settings and the
// file-type registration go to a temporary XDG folder, removed at the end.
// Needs an X display of at least 1400 x 900 pixels, so that the window with
// its panel and the view fits: run under Xvfb with llvmpipe
// (WV_XVFB_SCREEN=1600x1200x24 LIBGL_ALWAYS_SOFTWARE=1 scripts/with-xvfb.sh
// build/bench/pick_bench). On a smaller screen the window runs past its edge
// and the figures still come.

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "render/ogl_graphics.h"
#include "render/picking.h"
#include "render/render_frame.h"
#include "toolkit/key_codes.h"
#include "toolkit/qt_message_sink.h"
#include "tools/limit_set.h"
#include "ui/frm_main.h"
#include "bench_flags.h"
#include "program_bench_support.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kViewWidth = 1024;
constexpr int kViewHeight = 768;

std::filesystem::path g_root;

void Settle() {
  for (int k = 0; k < 20; ++k) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Grows the window until its 3D view is 1024 x 768 pixels.
bool SizeTheView(wv::frm_main_t& w) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int dw = kViewWidth - w.pic_render->ScaleWidth();
    const int dh = kViewHeight - w.pic_render->ScaleHeight();
    if (dw == 0 && dh == 0) return true;
    w.SetClientSize(w.ClientWidth() + dw, w.ClientHeight() + dh);
    Settle();
  }
  return w.pic_render->ScaleWidth() == kViewWidth && w.pic_render->ScaleHeight() == kViewHeight;
}

// The whole set in view, as while editing it: the perspective of the frame
// benchmarks, the Elements tab, a face of the main part selected.
void LookAtTheSet(wv::frm_main_t& w) {
  wv::model& m = wv::TheModel();
  w.Tab_Edit->SetSelectedItem(wv::kTabElements);
  m.m_zoom = -2600;
  m.m_xrot = 20;
  m.m_yrot = -60;
  m.m_currelem = 1200;
}

int16_t CentreX() { return static_cast<int16_t>(kViewWidth * wv::OGL.DevicePixelRatio() / 2); }
int16_t CentreY() { return static_cast<int16_t>(kViewHeight * wv::OGL.DevicePixelRatio() / 2); }

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One normal frame, as the render loop draws it, finished.
void Frame() {
  wv::Render_Frame();
  glFinish();
}

// One pick at the middle of the view: the selection pass and the frame after
// it, finished. The selection is put back, so that every pick sees the same
// scene.
void Pick() {
  wv::ProcessSelection(wv::TheModel(), CentreX(), CentreY());
  glFinish();
  wv::TheModel().m_currelem = 1200;
}

void BM_NormalFrameSevenSlots(benchmark::State& state) {
  LookAtTheSet(wv::frm_main());
  for (auto _ : state) {
    Frame();
    QApplication::processEvents();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NormalFrameSevenSlots)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PickSevenSlots(benchmark::State& state) {
  LookAtTheSet(wv::frm_main());
  for (auto _ : state) {
    Pick();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_PickSevenSlots)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame and a pick in turns: the ratio of their times, both taken under the
// same load of the machine.
void BM_PickOverFrameSevenSlots(benchmark::State& state) {
  LookAtTheSet(wv::frm_main());
  Clock::duration frames{}, picks{};
  for (auto _ : state) {
    const Clock::time_point a = Clock::now();
    Frame();
    const Clock::time_point b = Clock::now();
    Pick();
    const Clock::time_point c = Clock::now();
    frames += b - a;
    picks += c - b;
    QApplication::processEvents();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["frame_ms"] = Ms(frames) / n;
  state.counters["pick_ms"] = Ms(picks) / n;
  state.counters["pick_per_frame"] = Ms(picks) / Ms(frames);
  state.counters["target"] = 2.5;
}
BENCHMARK(BM_PickOverFrameSevenSlots)->Unit(benchmark::kMillisecond)->UseRealTime();

// The Move tool's drag in perspective along X: every step one pixel to the
// right or back, the selected face of the main part following, a frame and
// the Elements page refilled.
void BM_MoveDragSevenSlots(benchmark::State& state) {
  wv::frm_main_t& w = wv::frm_main();
  LookAtTheSet(w);
  w.mnu_m_move_Click();
  w.mnu_m_a_x_Click();
  float x = 500;
  const float y = 400;
  w.pic_render_MouseMove(0, 0, x, y);
  w.pic_render_MouseMove(wv::kLeftButton, 0, x, y);
  for (auto _ : state) {
    x = x == 500 ? 501 : 500;
    w.pic_render_MouseMove(wv::kLeftButton, 0, x, y);
    glFinish();
    QApplication::processEvents();
  }
  w.pic_render_MouseMove(0, 0, x, y);
  w.mnu_m_pick_Click();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["target_fps"] = 30;
}
BENCHMARK(BM_MoveDragSevenSlots)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  g_root = wv::bench::MakeXdgRoot("/tmp/wv_pick_bench_XXXXXX");
  if (g_root.empty()) return 2;

  int result = 0;
  {
    QApplication app(argc, argv);
    wv::ScriptedMessageSink sink;
    wv::ResetAppGlobals();
    wv::bench::WriteSettings();
    const std::filesystem::path set = g_root / "set";
    // Frames are not held back for a display refresh, which would cap every
    // rate at the refresh rate on a real display.
    wv::OGL.SetSwapInterval(0);
    if (!wv::StartUp("") || !wv::WriteLimitSet(set.string())) {
      std::fprintf(stderr, "no rendering context, or the set was not written\n");
      result = 1;
    } else {
      wv::frm_main_t& w = wv::frm_main();
      Settle();
      if (!SizeTheView(w)) std::fprintf(stderr, "the 3D view could not be made 1024 x 768\n");
      // "Load this model AND connected models?"
      sink.Answer(wv::MsgAnswer::Yes);
      wv::ReplaceTheModel();
      wv::TheModel().Load((set / "P51F.3DZ").string());
      int loaded = 0;
      for (int k = 0; k <= wv::kLastPartSlot; ++k) loaded += wv::TheModel().Check3DZ(static_cast<int16_t>(k)) ? 1 : 0;
      Settle();
      wv::bench::InitializeWithDefaults(argc, argv, {"--benchmark_min_time=2"});
      benchmark::AddCustomContext("renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
      benchmark::AddCustomContext("view", std::to_string(w.pic_render->ScaleWidth()) + " x " +
                                              std::to_string(w.pic_render->ScaleHeight()));
      benchmark::AddCustomContext("slots", std::to_string(loaded));
      benchmark::AddCustomContext("swap interval", std::to_string(wv::OGL.SwapInterval()));
      benchmark::RunSpecifiedBenchmarks();
      benchmark::Shutdown();
    }
    sink.Answer(wv::MsgAnswer::No);
    if (wv::frm_main_exists()) wv::ShutDown();
  }
  std::error_code ec;
  std::filesystem::remove_all(g_root, ec);
  return result;
}
