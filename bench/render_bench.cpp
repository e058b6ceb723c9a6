// Frame rate of the empty scene in a 1024 x 768 view beside a bare clear and
// swap, and the cost of turning a 256 x 256 PCX into a texture (decode, holder
// read-back, upload). Needs an X display: run under Xvfb with llvmpipe.

#include <GL/gl.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QOpenGLContext>
#include <QWidget>
#include <QWindow>

#include "base/files.h"
#include "bench_flags.h"
#include "bench_support.h"
#include "model/model.h"
#include "render/model_draw.h"
#include "render/ogl_graphics.h"
#include "render/pcx_reader.h"
#include "render/render_frame.h"

namespace {

constexpr int kViewWidth = 1024;
constexpr int kViewHeight = 768;

// Reset by hand in main: a QWidget has to be destroyed while the QApplication exists, and that is
// a local of main, gone before globals are destroyed.
std::unique_ptr<QWidget> g_host;
std::string g_pcx24;
std::string g_pcx256;

// In PCX run-length coding a byte with its top two bits set is a run count, so such a value goes
// out as a run of one: 0xC5 becomes 0xC1 0xC5, while 0x3F stays a single byte.
void PutByte(std::vector<uint8_t>& out, uint8_t b) {
  if ((b & 0xC0) == 0xC0) out.push_back(0xC1);
  out.push_back(b);
}

// The 128-byte PCX header, 8 bits per plane. It stores the last column and row, not the size, low
// byte first: a width of 256 gives 255, 0 at offset 8, but 0, 1 as the bytes per line at offset
// 66.
std::vector<uint8_t> Header(int w, int h, int planes) {
  std::vector<uint8_t> f(128, 0);
  f[0] = 10;
  f[1] = 5;
  f[2] = 1;
  f[3] = 8;
  f[8] = static_cast<uint8_t>((w - 1) & 0xFF);
  f[9] = static_cast<uint8_t>((w - 1) >> 8);
  f[10] = static_cast<uint8_t>((h - 1) & 0xFF);
  f[11] = static_cast<uint8_t>((h - 1) >> 8);
  f[65] = static_cast<uint8_t>(planes);
  f[66] = static_cast<uint8_t>(w & 0xFF);
  f[67] = static_cast<uint8_t>(w >> 8);
  return f;
}

// A 256 x 256 picture with short runs and literals mixed, as painted
// textures have.
std::vector<uint8_t> Pcx24() {
  std::vector<uint8_t> f = Header(256, 256, 3);
  for (int y = 0; y < 256; ++y) {
    for (int plane = 0; plane < 3; ++plane) {
      for (int x = 0; x < 256; x += 4) {
        // Wraps modulo 256; the row and plane shift the values, so that scan lines and planes
        // differ.
        uint8_t v = static_cast<uint8_t>((x / 4) * (plane + 1) + y);
        if ((x / 4) % 2) {
          // A run of four. The value after a count is taken as it is, so it needs no PutByte.
          f.push_back(0xC4);
          f.push_back(v);
        } else {
          for (int k = 0; k < 4; ++k) PutByte(f, static_cast<uint8_t>(v + k));
        }
      }
    }
  }
  return f;
}

std::vector<uint8_t> Pcx256() {
  std::vector<uint8_t> f = Header(256, 256, 1);
  for (int y = 0; y < 256; ++y) {
    // Neighbours in a row always differ, so nothing is run-length packed; the 64 values from 192
    // up take two bytes, making each row 320 bytes.
    for (int x = 0; x < 256; ++x) PutByte(f, static_cast<uint8_t>(x ^ y));
  }
  // The marker before the 256-colour palette, whose 768 bytes follow uncompressed and therefore
  // bypass PutByte.
  f.push_back(12);
  for (int k = 0; k < 768; ++k) f.push_back(static_cast<uint8_t>(k * 5));
  return f;
}

std::string WriteTemp(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::filesystem::path p = std::filesystem::temp_directory_path() / name;
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return p.string();
}

void BM_RenderFrameEmptyScene(benchmark::State& state) {
  wv::ReplaceTheModel();
  wv::SetDrawHook([] { wv::Draw(wv::TheModel()); });
  wv::bench::TimeFrames(state, [] { wv::Render_Frame(); });
  wv::SetDrawHook(nullptr);
}
// Wall-clock time, because CPU time of this thread would leave out waits in the swap and work on
// the driver's threads.
BENCHMARK(BM_RenderFrameEmptyScene)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareClearAndSwap(benchmark::State& state) {
  wv::bench::TimeFrames(state, [] {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    wv::OGL.Context()->swapBuffers(wv::OGL.View());
  });
}
BENCHMARK(BM_BareClearAndSwap)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadTexture(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    int32_t name = 0;
    if (!wv::OGL.LoadGLTexture(path, name, 0)) {
      state.SkipWithError("texture not loaded");
      break;
    }
    // GL may defer the upload, so it is waited for inside the timed part.
    glFinish();
    // Deleting is not part of the measured cost, yet must happen each time or textures would pile
    // up over the iterations.
    state.PauseTiming();
    GLuint n = static_cast<GLuint>(name);
    glDeleteTextures(1, &n);
    state.ResumeTiming();
  }
}

void BM_LoadGLTexture24Bit256(benchmark::State& state) { LoadTexture(state, g_pcx24); }
BENCHMARK(BM_LoadGLTexture24Bit256)->Unit(benchmark::kMillisecond);

void BM_LoadGLTexture256Colour256(benchmark::State& state) { LoadTexture(state, g_pcx256); }
BENCHMARK(BM_LoadGLTexture256Colour256)->Unit(benchmark::kMillisecond);

void BM_DecodePcx24Bit256(benchmark::State& state) {
  // Read once before the loop, so that only decoding from memory is timed.
  std::vector<uint8_t> file = *wv::ReadWholeFile(g_pcx24);
  for (auto _ : state) benchmark::DoNotOptimize(wv::Load_PCX(file, g_pcx24));
}
BENCHMARK(BM_DecodePcx24Bit256)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  g_host = wv::bench::ShowGLHost(kViewWidth, kViewHeight);
  if (!g_host) return 1;
  const QSize device = wv::bench::DeviceViewSize();
  wv::OGL.ReSizeGLScene(device.width(), device.height());
  g_pcx24 = WriteTemp("wv_render_bench_24.pcx", Pcx24());
  g_pcx256 = WriteTemp("wv_render_bench_256.pcx", Pcx256());

  // Frame rates settle over a couple of seconds of frames.
  wv::bench::InitializeWithDefaults(argc, argv, {"--benchmark_min_time=2"});
  wv::bench::AddViewContext();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::filesystem::remove(g_pcx24);
  std::filesystem::remove(g_pcx256);
  // The GL side is released while the host widget it was initialised on still exists.
  wv::OGL.CleanUp();
  g_host.reset();
  return 0;
}
