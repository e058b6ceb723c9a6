// Frames per second of a full frame (clear, model.Draw, swap) in a 1024 x 768
// view: a seven-slot set of part files at the format's limits (255 elements,
// 256 nodes each), the same set with face outlines, with nodes or in
// rendering-sequence order, a small model, and the empty scene. The drawing is
// immediate mode every frame, so this is the number that decides whether
// editing a full set stays fluid. Needs an X display: run under Xvfb with
// llvmpipe (LIBGL_ALWAYS_SOFTWARE=1).

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_flags.h"
#include "bench_support.h"
#include "model/app_globals.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "render/model_draw.h"
#include "render/ogl_graphics.h"
#include "render/render_frame.h"
#include "render/view_options.h"
#include "tools/limit_set.h"

namespace {

constexpr int kViewWidth = 1024;
constexpr int kViewHeight = 768;
constexpr int kGrid = wv::kLimitGrid;
constexpr int kCell = wv::kLimitCell;
constexpr int kElements = wv::kLimitElements;

std::unique_ptr<QWidget> g_host;
std::filesystem::path g_folder;
wv::StoredViewOptions g_options;

GLuint MakeTexture() {
  std::vector<uint8_t> texels(256 * 256 * 3);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      uint8_t* t = &texels[static_cast<size_t>((y * 256 + x) * 3)];
      t[0] = static_cast<uint8_t>(x);
      t[1] = static_cast<uint8_t>(y);
      t[2] = static_cast<uint8_t>(x ^ y);
    }
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 256, 256, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  return name;
}

// Writes the part files of a set and loads it the way the program does; the
// connected parts are placed around the main one.
// Each part is a grid part of two quads per element (the top face and a
// piggyback facing down), textured with a texture file that is not there: the
// bench binds its own texture.
void LoadSet(int slotCount, int elements) {
  wv::GridPartShape shape;
  shape.elements = elements;
  const wv::Model3DZ part = wv::GridPart(shape);
  const auto fileOf = [](size_t k) { return g_folder / (std::string("P51") + wv::kSetEndings[k] + ".3DZ"); };
  for (int k = 0; k < slotCount; ++k) wv::Save_3DZ(part, fileOf(static_cast<size_t>(k)).string());
  for (int k = slotCount; k < 7; ++k) std::filesystem::remove(fileOf(static_cast<size_t>(k)));
  wv::ReplaceTheModel();
  wv::model& m = wv::TheModel();
  m.Load((g_folder / "P51F.3DZ").string());
  const GLuint texture = MakeTexture();
  for (int k = 0; k < slotCount; ++k) {
    wv::Model3DZ& rec = m.Slot3DZ(k);
    rec.TexID(0) = static_cast<int32_t>(texture);
    wv::Node3DZ& at = m.Slot3DZ(0).SpecialPts(k);
    at.X = static_cast<int16_t>(k == 0 ? 0 : ((k - 1) % 3 - 1) * kGrid * kCell);
    at.Y = static_cast<int16_t>(k == 0 ? 0 : (k <= 3 ? 1 : -1) * kGrid * kCell);
  }
  wv::CurrentView = wv::kViewPerspective;
  m.m_zoom = -2600;
  m.m_xrot = 20;
  m.m_yrot = -60;
  m.m_currelem = 1200;  // a face of the main part selected, as while editing
  m.m_currnode = -1;
  wv::SelectionType = wv::kTabElements;
  const QSize device = wv::bench::DeviceViewSize();
  wv::OGL.ReSizeGLScene(device.width(), device.height());
}

void Frames(benchmark::State& state, const char* name) {
  wv::InstallModelDrawHook();
  wv::bench::TimeFrames(state, [] { wv::Render_Frame(); });
  // WV_DRAW_BENCH_SHOT=folder keeps a picture of the last frame of each case.
  if (const char* shot = std::getenv("WV_DRAW_BENCH_SHOT")) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    wv::Draw(wv::TheModel());
    QImage image(kViewWidth, kViewHeight, QImage::Format_RGBA8888);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kViewWidth, kViewHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    image.mirrored().save(QString::fromStdString(std::string(shot) + "/" + name + ".png"));
  }
  wv::SetDrawHook(nullptr);
}

void Options(bool faces, bool nodes, bool rs) {
  g_options = wv::StoredViewOptions{};
  g_options.faces = faces;
  g_options.nodes = nodes;
  g_options.rs = rs;
}

void BM_FullFrameSevenSlotsAtLimits(benchmark::State& state) {
  Options(false, false, false);
  LoadSet(7, kElements);
  Frames(state, "SevenSlotsAtLimits");
}
BENCHMARK(BM_FullFrameSevenSlotsAtLimits)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullFrameSevenSlotsOutlines(benchmark::State& state) {
  Options(true, false, false);
  LoadSet(7, kElements);
  Frames(state, "SevenSlotsOutlines");
}
BENCHMARK(BM_FullFrameSevenSlotsOutlines)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullFrameSevenSlotsNodes(benchmark::State& state) {
  Options(false, true, false);
  LoadSet(7, kElements);
  Frames(state, "SevenSlotsNodes");
}
BENCHMARK(BM_FullFrameSevenSlotsNodes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullFrameSevenSlotsRenderingSequence(benchmark::State& state) {
  Options(false, false, true);
  LoadSet(7, kElements);
  Frames(state, "SevenSlotsRenderingSequence");
}
BENCHMARK(BM_FullFrameSevenSlotsRenderingSequence)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullFrameSmallModel(benchmark::State& state) {
  Options(false, false, false);
  LoadSet(1, 12);
  Frames(state, "SmallModel");
}
BENCHMARK(BM_FullFrameSmallModel)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullFrameEmptyScene(benchmark::State& state) {
  Options(false, false, false);
  wv::ReplaceTheModel();
  Frames(state, "EmptyScene");
}
BENCHMARK(BM_FullFrameEmptyScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  g_host = wv::bench::ShowGLHost(kViewWidth, kViewHeight);
  if (!g_host) return 1;
  wv::SetViewOptions(&g_options);
  g_folder = std::filesystem::temp_directory_path() / "wv_draw_bench";
  std::filesystem::create_directories(g_folder);

  // Frame rates settle over a couple of seconds of frames.
  wv::bench::InitializeWithDefaults(argc, argv, {"--benchmark_min_time=2"});
  wv::bench::AddViewContext();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  wv::SetViewOptions(nullptr);
  wv::ReleaseTheModel();
  std::filesystem::remove_all(g_folder);
  wv::OGL.CleanUp();
  g_host.reset();
  return 0;
}
