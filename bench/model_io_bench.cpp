// Reading and writing a part file at the format's size limit (255 elements,
// about 32 KB), each beside the plain file operation on the same bytes:
// parsing should stay within 10 times a plain read, writing within 3 times a
// one-call write.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "base/files.h"
#include "model/mod_3dz_io.h"

namespace wv {
namespace {

CornerList Corners(int n, int seed) {
  CornerList l;
  for (int k = 0; k < n; ++k) l.PushBack(static_cast<uint8_t>((seed * 7 + k * 13) & 0xFF));
  l.PushBack(0);
  return l;
}

// 256 nodes, 255 elements of four textured hexagons each: 30 KB of file.
Model3DZ LimitModel() {
  Model3DZ m;
  const int elements = 255, nodes = 256, faces = 4, corners = 6;
  m.Header.Radius = 300;
  m.Header.TextureName = {'B', 'E', 'N', 'C', 'H', '.', 'T', 'P', 'C', ' ', ' ', ' ', ' ', ' '};
  m.Header.NumParts = 3;
  m.Header.NumNodes = nodes;
  m.Header.NumElements = elements;
  m.Parts.Redim(2);
  for (int k = 0; k <= nodes; ++k) m.Nodes.PushBack(Node3DZ{int16_t(k), int16_t(-k), int16_t(k * 3), int16_t(k % 3)});
  for (int e = 0; e <= elements; ++e) {
    m.Planes.PushBack(Plane3DZ{16384, 0, 0, e * 1000, 0});
    m.RSLinks.PushBack(RSLink{static_cast<uint8_t>(e + 1 < elements ? e + 1 : 255), 255});
    m.ElemOffset.PushBack(0);
    Element3DZ el;
    for (int f = 0; f < faces && e < elements; ++f) {
      Face3DZ face;
      face.Type = kTypeTexturedPoly;
      face.Action = f == 3 ? 146 : 0;
      face.NodeCount = corners;
      face.NodeIdx = Corners(corners, e + f);
      face.XMap = Corners(corners, e * 3 + f);
      face.YMap = Corners(corners, e * 5 + f);
      face.Att1 = 1;
      face.Att2 = 2;
      el.Faces.PushBack(face);
    }
    el.Faces.PushBack(Face3DZ{});
    el.FaceCount = e < elements ? faces : 0;
    m.Elements.PushBack(el);
  }
  return m;
}

struct Files {
  Files() {
    dir = (std::filesystem::temp_directory_path() / ("wv_bench_" + std::to_string(::getpid()))).string() + "/";
    std::filesystem::create_directories(dir);
    model = LimitModel();
    bytes = Encode_3DZ(model);
    ReplaceFile(dir + "BENCH.3DZ", bytes);
    ReplaceFile(dir + "BENCH.PCX", std::vector<uint8_t>(16, 0));
  }
  ~Files() { std::filesystem::remove_all(dir); }
  std::string dir;
  Model3DZ model;
  std::vector<uint8_t> bytes;
};

Files& TheFiles() {
  static Files files;
  return files;
}

void BM_ReadWholeFile(benchmark::State& state) {
  Files& f = TheFiles();
  for (auto _ : state) benchmark::DoNotOptimize(ReadWholeFile(f.dir + "BENCH.3DZ"));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_ReadWholeFile);

void BM_Load_3DZ(benchmark::State& state) {
  Files& f = TheFiles();
  for (auto _ : state) {
    Model3DZ r = Load_3DZ(f.dir + "BENCH.3DZ", 0);
    if (!r.Loaded) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_Load_3DZ);

// The decoding alone, on the bytes in memory: what Load_3DZ spends beyond it
// is the file, the texture lookup and the folder.
void BM_Decode_3DZ(benchmark::State& state) {
  Files& f = TheFiles();
  for (auto _ : state) {
    Model3DZ r = Decode_3DZ(f.bytes);
    if (!r.Loaded) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_Decode_3DZ);

// The floor under any reader into these records: making (and dropping) a
// copy of the record, with its three small lists per face.
void BM_CopyRecord(benchmark::State& state) {
  Files& f = TheFiles();
  for (auto _ : state) {
    Model3DZ copy = f.model;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CopyRecord);

void BM_ReplaceFile(benchmark::State& state) {
  Files& f = TheFiles();
  for (auto _ : state) ReplaceFile(f.dir + "OUT.3DZ", f.bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_ReplaceFile)->UseRealTime();

void BM_Save_3DZ(benchmark::State& state) {
  Files& f = TheFiles();
  for (auto _ : state) Save_3DZ(f.model, f.dir + "OUT.3DZ");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_Save_3DZ)->UseRealTime();

void BM_Encode_3DZ(benchmark::State& state) {
  Files& f = TheFiles();
  for (auto _ : state) benchmark::DoNotOptimize(Encode_3DZ(f.model));
}
BENCHMARK(BM_Encode_3DZ);

}  // namespace
}  // namespace wv
