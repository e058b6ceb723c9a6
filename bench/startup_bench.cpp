// Start-up to the first presented frame, the way the program starts (StartUp:
// settings, the main window and its load step, the rendering context on its
// 3D view, the window shown), then render-loop frames until one is drawn on
// the exposed view. The budget is one second. Two cases: a start with no file,
// and a start with the sample aircraft on the command line (as a double click
// in the file manager starts it), its connected parts loaded with it.
//
// Every run makes a fresh main window and context and closes them after. The
// first run of the process is the cold start: it is timed from main(), so it
// includes the application object, the platform plugin, the fonts and the GL
// driver, and it is printed before the benchmark table. --cold-only stops
// there, for a shell loop over fresh processes. The exit status does not
// depend on the budget: the figures are compared with it where they are read.
//
// Settings, file-type registration and caches go to a temporary XDG folder,
// removed at the end. Needs an X display: run under Xvfb with llvmpipe
// (LIBGL_ALWAYS_SOFTWARE=1).

#include <GL/gl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "desktop/settings.h"
#include "app/startup.h"
#include "bench_flags.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "render/ogl_graphics.h"
#include "render/render_frame.h"
#include "toolkit/events.h"
#include "toolkit/qt_message_sink.h"
#include "ui/frm_main.h"
#include "program_bench_support.h"
#include "tools/sample_aircraft.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 1000.0;
// Frames given to the window system to map and expose the window.
constexpr double kExposeTimeoutMs = 10000.0;

std::filesystem::path g_root;
// The sample aircraft's main part file, written into the run's folder.
std::string g_sample;
// The sample's part files: the main part and its two connected parts.
constexpr int kSampleParts = 3;

double MsSince(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Milliseconds since the kernel started this process (so the loading of the
// shared libraries before main() counts too), to the clock tick; -1 when
// /proc cannot tell.
double MsSinceExec() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name may hold spaces; the fields after it are plain numbers.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // Field 22, the start time, is the 20th after the name (field 2).
  for (int k = 0; k < 19 && fields >> field; ++k) {
  }
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return -1;
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - startTicks / ticks) * 1000.0;
}

struct Run {
  bool ok = false;
  double startUpMs = 0;     // StartUp returned
  double firstFrameMs = 0;  // the first frame drawn on the exposed view returned
  int frames = 0;           // frames drawn up to it, that one included
  size_t boxes = 0;         // message boxes the start-up asked for (none expected)
  double sinceExecMs = -1;  // the first frame, counted from the process start
  int parts = 0;            // part files loaded
};

int LoadedParts() {
  int loaded = 0;
  for (int k = 0; k <= wv::kLastPartSlot; ++k) loaded += wv::TheModel().Check3DZ(static_cast<int16_t>(k)) ? 1 : 0;
  return loaded;
}

// A start with the file on the command line, or with none when it is empty.
Run StartToFirstFrame(Clock::time_point from, const std::string& file = "") {
  Run run;
  wv::ScriptedMessageSink sink;
  // "Load this model AND connected models?"
  if (!file.empty()) sink.Answer(wv::MsgAnswer::Yes);
  wv::ResetAppGlobals();
  wv::bench::WriteSettings();
  if (!wv::StartUp(file)) return run;
  run.startUpMs = MsSince(from);
  // The render loop: a frame, then the pending events. A frame drawn while the
  // view is not exposed yet is not seen.
  for (;;) {
    const bool exposed = wv::OGL.View() && wv::OGL.View()->isExposed();
    wv::Render_Frame();
    ++run.frames;
    if (exposed) break;
    if (MsSince(from) > kExposeTimeoutMs) return run;
    wv::DoEvents();
  }
  glFinish();
  run.firstFrameMs = MsSince(from);
  run.sinceExecMs = MsSinceExec();
  run.boxes = sink.Shown().size();
  run.parts = LoadedParts();
  run.ok = true;
  return run;
}

void Close() {
  wv::ScriptedMessageSink sink;
  if (wv::frm_main_exists()) wv::ShutDown();
  QApplication::processEvents();
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const Run run = StartToFirstFrame(Clock::now());
    Close();
    if (!run.ok) {
      state.SkipWithError("no rendering context, or the view was never exposed");
      break;
    }
    state.SetIterationTime(run.firstFrameMs / 1000.0);
    state.counters["startup_ms"] = run.startUpMs;
    state.counters["frames"] = run.frames;
    state.counters["boxes"] = static_cast<double>(run.boxes);
  }
}
BENCHMARK(BM_StartUpToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ReportAggregatesOnly(true);

// The sample aircraft opened from the command line: the one question, and all
// three part files loaded, or the run is not counted.
void BM_StartUpWithSampleToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const Run run = StartToFirstFrame(Clock::now(), g_sample);
    Close();
    if (!run.ok) {
      state.SkipWithError("no rendering context, or the view was never exposed");
      break;
    }
    if (run.parts != kSampleParts || run.boxes != 1) {
      state.SkipWithError("the sample aircraft was not opened with its connected parts");
      break;
    }
    state.SetIterationTime(run.firstFrameMs / 1000.0);
    state.counters["startup_ms"] = run.startUpMs;
    state.counters["frames"] = run.frames;
    state.counters["parts"] = run.parts;
  }
}
BENCHMARK(BM_StartUpWithSampleToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point entered = Clock::now();
  bool coldOnly = false;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--cold-only") == 0) {
      coldOnly = true;
      for (int j = k; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      break;
    }
  }

  g_root = wv::bench::MakeXdgRoot("/tmp/wv_startup_bench_XXXXXX");
  if (g_root.empty()) return 2;
  if (!wv::WriteSampleAircraft((g_root / "sample").string())) {
    std::fprintf(stderr, "the sample aircraft could not be written\n");
    return 2;
  }
  g_sample = (g_root / "sample" / "P51DF.3DZ").string();

  int result = 0;
  {
    QApplication app(argc, argv);
    const Run cold = StartToFirstFrame(entered);
    const char* renderer = cold.ok ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : nullptr;
    const std::string rendererName = renderer ? renderer : "none";
    const int swapInterval = wv::OGL.SwapInterval();
    Close();
    if (!cold.ok) {
      std::fprintf(stderr, "start-up failed: no rendering context, or the view was never exposed\n");
      result = 1;
    } else {
      std::printf(
          "cold start to first frame: %.1f ms from main(), %.0f ms from the process start (start-up returned at "
          "%.1f ms, %d frames, %zu boxes; budget %.0f ms; %s)\n",
          cold.firstFrameMs, cold.sinceExecMs, cold.startUpMs, cold.frames, cold.boxes, kBudgetMs,
          rendererName.c_str());
      std::fflush(stdout);
    }
    if (!coldOnly && cold.ok) {
      // Seven fresh starts give a stable median.
      wv::bench::InitializeWithDefaults(argc, argv, {"--benchmark_repetitions=7"});
      // The program's own swap interval: on a real display the first frames
      // wait for the refresh as they do for a user.
      benchmark::AddCustomContext("renderer", rendererName);
      benchmark::AddCustomContext("swap interval", std::to_string(swapInterval));
      benchmark::AddCustomContext("cold_start_ms", std::to_string(cold.firstFrameMs));
      benchmark::AddCustomContext("budget_ms", std::to_string(kBudgetMs));
      benchmark::RunSpecifiedBenchmarks();
      benchmark::Shutdown();
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(g_root, ec);
  return result;
}
