// Reading and writing a part file at the format's limits: the main file of
// the set that make_limit_set writes (P51F.3DZ, 255 elements of six textured
// quadrilaterals and a line, and the hardpoints that place the connected
// parts; about 32 KB), each beside the plain file operation on the same
// bytes, timed in turns in the same loop so that both see the same load of
// the machine:
//
// - reading: Load_3DZ (read, decode, the texture lookup and the folder) beside
//   a plain read (open, read the bytes into a buffer of their size, close);
//   reported as "x_plain_read", the target is 8;
// - writing: Save_3DZ (encode, then the safe replace: a temporary file
//   written, flushed to disk and renamed over the file) and ReplaceFile alone
//   beside a plain write (open, write, close), reported as "x_plain_write";
//   the encoding alone is reported in microseconds.
//
// The files go to a folder of this process's own, removed at the end.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files.h"
#include "model/mod_3dz_io.h"
#include "tools/limit_set.h"

namespace wv {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Files {
  Files() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wv_model_io_bench_XXXXXX").string();
    if (mkdtemp(pattern.data())) dir = pattern + "/";
    ok = !dir.empty() && WriteLimitSet(dir);
    part = dir + "P51F.3DZ";
    if (ok) {
      const std::optional<std::vector<uint8_t>> read = ReadWholeFile(part);
      ok = read.has_value();
      if (read) bytes = *read;
      model = Load_3DZ(part, 0);
      ok = ok && model.Loaded;
    }
  }
  ~Files() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
  std::string part;
  bool ok = false;
  Model3DZ model;
  std::vector<uint8_t> bytes;
};

Files& TheFiles() {
  static Files files;
  return files;
}

// The least a reader of the file has to do.
bool PlainRead(const std::string& path, std::vector<uint8_t>& into) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0;
  if (ok) {
    into.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (ok && done < into.size()) {
      const ssize_t n = read(fd, into.data() + done, into.size() - done);
      ok = n > 0;
      if (ok) done += static_cast<size_t>(n);
    }
  }
  close(fd);
  return ok;
}

// The least a writer of the file has to do.
bool PlainWrite(const std::string& path, const std::vector<uint8_t>& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  close(fd);
  return ok;
}

bool Ready(benchmark::State& state) {
  if (TheFiles().ok) return true;
  state.SkipWithError("the limit part could not be written or read");
  return false;
}

void BM_ReadLimitPart(benchmark::State& state) {
  if (!Ready(state)) return;
  Files& f = TheFiles();
  std::vector<uint8_t> buffer;
  Clock::duration plain{}, load{};
  for (auto _ : state) {
    const Clock::time_point a = Clock::now();
    const bool read = PlainRead(f.part, buffer);
    benchmark::DoNotOptimize(buffer.data());
    const Clock::time_point b = Clock::now();
    Model3DZ r = Load_3DZ(f.part, 0);
    benchmark::DoNotOptimize(r);
    const Clock::time_point c = Clock::now();
    if (!read || !r.Loaded || buffer.size() != f.bytes.size()) {
      state.SkipWithError("the limit part was not read whole");
      return;
    }
    state.SetIterationTime(Seconds(c - b));
    plain += b - a;
    load += c - b;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["load_us"] = Seconds(load) / n * 1e6;
  state.counters["plain_read_us"] = Seconds(plain) / n * 1e6;
  state.counters["x_plain_read"] = Seconds(load) / Seconds(plain);
  state.counters["bytes"] = static_cast<double>(f.bytes.size());
}
BENCHMARK(BM_ReadLimitPart)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WriteLimitPart(benchmark::State& state) {
  if (!Ready(state)) return;
  Files& f = TheFiles();
  const std::string plainOut = f.dir + "PLAIN.3DZ", replaceOut = f.dir + "REPLACE.3DZ", saveOut = f.dir + "SAVE.3DZ";
  Clock::duration plain{}, replace{}, save{}, encode{};
  for (auto _ : state) {
    const Clock::time_point a = Clock::now();
    const bool written = PlainWrite(plainOut, f.bytes);
    const Clock::time_point b = Clock::now();
    ReplaceFile(replaceOut, f.bytes);
    const Clock::time_point c = Clock::now();
    const bool saved = Save_3DZ(f.model, saveOut);
    const Clock::time_point d = Clock::now();
    std::vector<uint8_t> encoded = Encode_3DZ(f.model);
    benchmark::DoNotOptimize(encoded.data());
    const Clock::time_point e = Clock::now();
    if (!written || !saved || encoded != f.bytes) {
      state.SkipWithError("the limit part was not written as read");
      return;
    }
    state.SetIterationTime(Seconds(d - c));
    plain += b - a;
    replace += c - b;
    save += d - c;
    encode += e - d;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["save_us"] = Seconds(save) / n * 1e6;
  state.counters["replace_us"] = Seconds(replace) / n * 1e6;
  state.counters["plain_write_us"] = Seconds(plain) / n * 1e6;
  state.counters["encode_us"] = Seconds(encode) / n * 1e6;
  state.counters["x_plain_write"] = Seconds(save) / Seconds(plain);
  state.counters["replace_x_plain_write"] = Seconds(replace) / Seconds(plain);
}
BENCHMARK(BM_WriteLimitPart)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The decoding alone, on the bytes in memory: what Load_3DZ spends beyond it
// is the file, the texture lookup and the folder.
void BM_Decode_3DZ(benchmark::State& state) {
  if (!Ready(state)) return;
  Files& f = TheFiles();
  for (auto _ : state) {
    Model3DZ r = Decode_3DZ(f.bytes);
    if (!r.Loaded) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_Decode_3DZ)->Unit(benchmark::kMicrosecond);

// The floor under any reader into these records: making (and dropping) a
// copy of the record, with its three small lists per face.
void BM_CopyRecord(benchmark::State& state) {
  if (!Ready(state)) return;
  Files& f = TheFiles();
  for (auto _ : state) {
    Model3DZ copy = f.model;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CopyRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wv
