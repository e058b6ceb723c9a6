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

#include "model/app_globals.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "render/model_draw.h"
#include "render/ogl_graphics.h"
#include "render/render_frame.h"
#include "render/view_options.h"

namespace {

constexpr int kViewWidth = 1024;
constexpr int kViewHeight = 768;
constexpr int kGrid = 16;  // 16 x 16 nodes: every node number a face can name
constexpr int kCell = 40;  // model units between grid nodes
constexpr int kElements = 255;

std::unique_ptr<QWidget> g_host;
std::filesystem::path g_folder;
wv::StoredViewOptions g_options;

// One part file: a 16 x 16 grid of nodes; element e is a textured quad over
// grid cell e % 225, drawn from above, with a piggyback facing down. The
// rendering-sequence tree is a heap (children 2e + 1 and 2e + 2).
wv::Model3DZ GridPart(int elements) {
  wv::Model3DZ r;
  const int nodes = kGrid * kGrid;
  // A texture file that is not there: the bench binds its own texture.
  const std::string texture = "NOTEX.PCX";
  std::copy(texture.begin(), texture.end(), r.Header.TextureName.begin());
  r.Header.NumParts = 1;
  r.Header.NumNodes = static_cast<int16_t>(nodes);
  r.Header.NumElements = static_cast<int16_t>(elements);
  r.Parts.Redim(0);
  r.Nodes.Redim(nodes);
  for (int j = 0; j < kGrid; ++j) {
    for (int i = 0; i < kGrid; ++i) {
      wv::Node3DZ& n = r.Nodes(j * kGrid + i);
      n.X = static_cast<int16_t>((i - kGrid / 2) * kCell);
      n.Y = static_cast<int16_t>((j - kGrid / 2) * kCell);
      n.Z = static_cast<int16_t>(((i * 7 + j * 3) % 5) * 6);
    }
  }
  r.Planes.Redim(elements);
  r.RSLinks.Redim(elements);
  r.ElemOffset.Redim(elements);
  r.Elements.Redim(elements);
  const int cells = (kGrid - 1) * (kGrid - 1);
  for (int e = 0; e < elements; ++e) {
    const int cell = e % cells;
    const int i = cell % (kGrid - 1), j = cell / (kGrid - 1);
    const auto n00 = static_cast<uint8_t>(j * kGrid + i), n10 = static_cast<uint8_t>(n00 + 1);
    const auto n01 = static_cast<uint8_t>(n00 + kGrid), n11 = static_cast<uint8_t>(n01 + 1);
    wv::Element3DZ& el = r.Elements(e);
    el.FaceCount = 2;
    el.Faces.Redim(2);
    for (int f = 0; f < 2; ++f) {
      wv::Face3DZ& face = el.Faces(f);
      face.ID = static_cast<int16_t>(e * 100 + f);
      face.Type = wv::kTypeTexturedPoly;
      face.NodeCount = 4;
      face.NodeIdx.Redim(4);
      face.XMap.Redim(4);
      face.YMap.Redim(4);
      // Clockwise from above for the top face, the reverse for the piggyback.
      const uint8_t top[4] = {n00, n01, n11, n10};
      for (int k = 0; k < 4; ++k) {
        face.NodeIdx(k) = f == 0 ? top[k] : top[3 - k];
        face.XMap(k) = static_cast<uint8_t>((i * 17) % 256);
        face.YMap(k) = static_cast<uint8_t>((j * 17) % 256);
      }
      face.Next = f == 1 ? wv::kTypeNull : 0;
    }
    r.Planes(e).NZ = 16384;
    r.Planes(e).D = e;
    const int front = 2 * e + 1, back = 2 * e + 2;
    r.RSLinks(e).Front = front < elements ? static_cast<uint8_t>(front) : wv::kNoLink;
    r.RSLinks(e).Back = back < elements ? static_cast<uint8_t>(back) : wv::kNoLink;
  }
  r.RSRoot = {0, wv::kNoLink};
  r.Loaded = true;
  return r;
}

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
void LoadSet(int slotCount, int elements) {
  static const char* const kEndings[] = {"F", "A", "B", "C", "E", "G", "P"};
  const wv::Model3DZ part = GridPart(elements);
  for (int k = 0; k < slotCount; ++k)
    wv::Save_3DZ(part, (g_folder / (std::string("P51") + kEndings[k] + ".3DZ")).string());
  for (int k = slotCount; k < 7; ++k)
    std::filesystem::remove(g_folder / (std::string("P51") + kEndings[k] + ".3DZ"));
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
  const QSize device = wv::OGL.ViewContainer()->size() * wv::OGL.DevicePixelRatio();
  wv::OGL.ReSizeGLScene(device.width(), device.height());
}

void Frames(benchmark::State& state, const char* name) {
  wv::InstallModelDrawHook();
  for (auto _ : state) {
    wv::Render_Frame();
    QApplication::processEvents();
  }
  glFinish();
  // WV_DRAW_BENCH_SHOT=folder keeps a picture of the last frame of each case.
  if (const char* shot = std::getenv("WV_DRAW_BENCH_SHOT")) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    wv::TheModel().Draw();
    QImage image(kViewWidth, kViewHeight, QImage::Format_RGBA8888);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kViewWidth, kViewHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    image.mirrored().save(QString::fromStdString(std::string(shot) + "/" + name + ".png"));
  }
  wv::SetDrawHook(nullptr);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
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
BENCHMARK(BM_FullFrameSevenSlotsAtLimits)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_FullFrameSevenSlotsOutlines(benchmark::State& state) {
  Options(true, false, false);
  LoadSet(7, kElements);
  Frames(state, "SevenSlotsOutlines");
}
BENCHMARK(BM_FullFrameSevenSlotsOutlines)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_FullFrameSevenSlotsNodes(benchmark::State& state) {
  Options(false, true, false);
  LoadSet(7, kElements);
  Frames(state, "SevenSlotsNodes");
}
BENCHMARK(BM_FullFrameSevenSlotsNodes)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_FullFrameSevenSlotsRenderingSequence(benchmark::State& state) {
  Options(false, false, true);
  LoadSet(7, kElements);
  Frames(state, "SevenSlotsRenderingSequence");
}
BENCHMARK(BM_FullFrameSevenSlotsRenderingSequence)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_FullFrameSmallModel(benchmark::State& state) {
  Options(false, false, false);
  LoadSet(1, 12);
  Frames(state, "SmallModel");
}
BENCHMARK(BM_FullFrameSmallModel)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_FullFrameEmptyScene(benchmark::State& state) {
  Options(false, false, false);
  wv::ReplaceTheModel();
  Frames(state, "EmptyScene");
}
BENCHMARK(BM_FullFrameEmptyScene)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  g_host = std::make_unique<QWidget>();
  g_host->resize(kViewWidth, kViewHeight);
  if (!wv::OGL.Initialise(g_host.get())) return 1;
  g_host->show();
  for (int k = 0; k < 100 && !wv::OGL.View()->isExposed(); ++k) QApplication::processEvents(QEventLoop::AllEvents, 20);
  QApplication::processEvents();
  wv::SetViewOptions(&g_options);
  g_folder = std::filesystem::temp_directory_path() / "wv_draw_bench";
  std::filesystem::create_directories(g_folder);

  benchmark::Initialize(&argc, argv);
  const QSize device = wv::OGL.ViewContainer()->size() * wv::OGL.DevicePixelRatio();
  benchmark::AddCustomContext("view", std::to_string(device.width()) + " x " + std::to_string(device.height()));
  benchmark::AddCustomContext("renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  wv::SetViewOptions(nullptr);
  wv::ReleaseTheModel();
  std::filesystem::remove_all(g_folder);
  wv::OGL.CleanUp();
  g_host.reset();
  return 0;
}
