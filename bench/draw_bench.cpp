// Frames per second of a full frame (clear, model.Draw, swap, then the
// pending events, as the render loop runs it) in a 1024 x 768 view, for every
// display mode, on the seven part files at the format's limits that
// make_limit_set writes (12,501 faces, 10,710 of them textured quads), loaded
// the way the program loads a set: model.Load on the main file, Yes to the set
// question, the texture read from its PCX file.
//
// Each mode's frames are timed in turns with a bare clear-and-swap, so that
// every case reports its frame rate ("fps") and its frame time as a multiple
// of the bare frame's ("x_bare"), both taken under the same load of the
// machine. A frame drawn while the view is not exposed is never presented, so
// such a frame fails the case instead of flattering it.
//
// The sample aircraft and the empty scene are timed the same way. Needs an X
// display: run under Xvfb with llvmpipe (LIBGL_ALWAYS_SOFTWARE=1).
// WV_DRAW_BENCH_SHOT=folder keeps a picture of each case's last frame.

#include <GL/gl.h>
#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_flags.h"
#include "bench_support.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "render/model_draw.h"
#include "render/ogl_graphics.h"
#include "render/render_frame.h"
#include "render/view_options.h"
#include "toolkit/qt_message_sink.h"
#include "tools/limit_set.h"
#include "tools/sample_aircraft.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kViewWidth = 1024;
constexpr int kViewHeight = 768;

std::unique_ptr<QWidget> g_host;
std::filesystem::path g_folder;
wv::StoredViewOptions g_options;

enum class Scene { LimitSet, SampleAircraft, Empty };

// Loads a set the way Model > Load Model does, with Yes to "Load this model
// AND connected models?"; answers the number of slots loaded.
int LoadSet(const std::filesystem::path& mainFile) {
  wv::ScriptedMessageSink sink;
  sink.Answer(wv::MsgAnswer::Yes);
  wv::ReplaceTheModel();
  wv::TheModel().Load(mainFile.string());
  int loaded = 0;
  for (int k = 0; k <= wv::kLastPartSlot; ++k) loaded += wv::TheModel().Check3DZ(static_cast<int16_t>(k)) ? 1 : 0;
  return loaded;
}

// The whole set in view, as while editing it: the perspective of the picking
// benchmark, the Elements tab, a face of the main part selected.
void LookAtTheSet(int16_t zoom) {
  wv::model& m = wv::TheModel();
  wv::CurrentView = wv::kViewPerspective;
  wv::SelectionType = wv::kTabElements;
  m.m_zoom = zoom;
  m.m_xrot = 20;
  m.m_yrot = -60;
  m.m_currelem = 1200;
  m.m_currnode = -1;
  const QSize device = wv::bench::DeviceViewSize();
  wv::OGL.ReSizeGLScene(device.width(), device.height());
}

// Loads the scene unless it is the one loaded; false (and the case fails)
// when not all of its slots could be read.
bool Show(Scene scene, benchmark::State& state) {
  static Scene shown = Scene::Empty;
  static bool any = false;
  if (!any || shown != scene) {
    any = true;
    shown = scene;
    if (scene == Scene::LimitSet && LoadSet(g_folder / "limit" / "P51F.3DZ") != 7) {
      state.SkipWithError("the limit set did not load into seven slots");
      any = false;
      return false;
    }
    if (scene == Scene::SampleAircraft && LoadSet(g_folder / "sample" / "P51DF.3DZ") != 3) {
      state.SkipWithError("the sample aircraft did not load into three slots");
      any = false;
      return false;
    }
    if (scene == Scene::Empty) wv::ReplaceTheModel();
  }
  LookAtTheSet(scene == Scene::SampleAircraft ? -700 : -2600);
  return true;
}

void BareFrame() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  wv::OGL.Context()->swapBuffers(wv::OGL.View());
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void KeepShot(const char* name) {
  const char* folder = std::getenv("WV_DRAW_BENCH_SHOT");
  if (!folder) return;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  wv::Draw(wv::TheModel());
  QImage image(kViewWidth, kViewHeight, QImage::Format_RGBA8888);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, kViewWidth, kViewHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
  image.mirrored().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

struct Mode {
  const char* name;
  Scene scene;
  bool texture, faces, nodes, rs;
};

// Frames of the mode and bare frames in turns. The case's time is the mode's
// frames alone.
void Frames(benchmark::State& state, const Mode& mode) {
  g_options = wv::StoredViewOptions{};
  g_options.texture = mode.texture;
  g_options.faces = mode.faces;
  g_options.nodes = mode.nodes;
  g_options.rs = mode.rs;
  if (!Show(mode.scene, state)) return;
  wv::InstallModelDrawHook();
  Clock::duration drawn{}, bare{};
  long unexposed = 0;
  for (auto _ : state) {
    if (!wv::OGL.View()->isExposed()) ++unexposed;
    const Clock::time_point a = Clock::now();
    wv::Render_Frame();
    QApplication::processEvents();
    const Clock::time_point b = Clock::now();
    BareFrame();
    QApplication::processEvents();
    const Clock::time_point c = Clock::now();
    state.SetIterationTime(Seconds(b - a));
    drawn += b - a;
    bare += c - b;
  }
  glFinish();
  KeepShot(mode.name);
  wv::SetDrawHook(nullptr);
  if (unexposed > 0) {
    state.SkipWithError(("the view was not exposed for " + std::to_string(unexposed) +
                         " frames: they were never presented")
                            .c_str());
    return;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["fps"] = n / Seconds(drawn);
  state.counters["bare_fps"] = n / Seconds(bare);
  state.counters["x_bare"] = Seconds(drawn) / Seconds(bare);
}

constexpr Mode kDefault{"Default", Scene::LimitSet, true, false, false, false};
constexpr Mode kUntextured{"TexturedFacesOff", Scene::LimitSet, false, false, false, false};
constexpr Mode kOutlines{"FaceOutlines", Scene::LimitSet, true, true, false, false};
constexpr Mode kOutlinesUntextured{"FaceOutlinesTexturedFacesOff", Scene::LimitSet, false, true, false, false};
constexpr Mode kNodes{"Nodes", Scene::LimitSet, true, false, true, false};
constexpr Mode kSequence{"RenderingSequence", Scene::LimitSet, true, false, false, true};
constexpr Mode kSample{"SampleAircraft", Scene::SampleAircraft, true, false, false, false};
constexpr Mode kEmpty{"EmptyScene", Scene::Empty, true, false, false, false};

void BM_BareClearAndSwap(benchmark::State& state) {
  long unexposed = 0;
  for (auto _ : state) {
    if (!wv::OGL.View()->isExposed()) ++unexposed;
    BareFrame();
    QApplication::processEvents();
  }
  glFinish();
  if (unexposed > 0) {
    state.SkipWithError("the view was not exposed: frames were never presented");
    return;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

#define WV_FRAME_CASE(mode)                                                       \
  void BM_LimitSet##mode(benchmark::State& state) { Frames(state, k##mode); } \
  BENCHMARK(BM_LimitSet##mode)->Unit(benchmark::kMillisecond)->UseManualTime()

BENCHMARK(BM_BareClearAndSwap)->Unit(benchmark::kMillisecond)->UseRealTime();
WV_FRAME_CASE(Default);
WV_FRAME_CASE(Untextured);
WV_FRAME_CASE(Outlines);
WV_FRAME_CASE(OutlinesUntextured);
WV_FRAME_CASE(Nodes);
WV_FRAME_CASE(Sequence);

void BM_SampleAircraft(benchmark::State& state) { Frames(state, kSample); }
BENCHMARK(BM_SampleAircraft)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_EmptyScene(benchmark::State& state) { Frames(state, kEmpty); }
BENCHMARK(BM_EmptyScene)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::string pattern = (std::filesystem::temp_directory_path() / "wv_draw_bench_XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 2;
  g_folder = pattern;
  int result = 0;
  g_host = wv::bench::ShowGLHost(kViewWidth, kViewHeight);
  if (!g_host) {
    std::fprintf(stderr, "no rendering context\n");
    result = 1;
  } else if (!wv::WriteLimitSet((g_folder / "limit").string()) ||
             !wv::WriteSampleAircraft((g_folder / "sample").string())) {
    std::fprintf(stderr, "the part files were not written into %s\n", g_folder.c_str());
    result = 1;
  } else {
    wv::SetViewOptions(&g_options);
    // Frame rates settle over a couple of seconds of frames.
    wv::bench::InitializeWithDefaults(argc, argv, {"--benchmark_min_time=2"});
    wv::bench::AddViewContext();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wv::SetViewOptions(nullptr);
  }
  wv::ReleaseTheModel();
  std::error_code ec;
  std::filesystem::remove_all(g_folder, ec);
  wv::OGL.CleanUp();
  g_host.reset();
  return result;
}
