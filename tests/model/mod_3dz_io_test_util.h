#pragma once
// Fixtures for the part-file tests: a temporary folder, recorders for the
// message boxes and the render services, and a builder that lays out part
// files byte by byte, independently of the writer under test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/message_box.h"
#include "model/model_services.h"
#include "model/records.h"

namespace wv::testing {

// Records the boxes shown through it; a caller's own sink, not installed.
class RecordingSink : public MessageSink {
 public:
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override {
    texts.push_back(text);
    last_buttons = buttons;
    last_icon = icon;
    last_title = title;
    return MsgAnswer::OK;
  }
  std::vector<std::string> texts;
  MsgButtons last_buttons = MsgButtons::YesNo;
  MsgIcon last_icon = MsgIcon::Question;
  std::string last_title;
};

// Records every message box of the program while it lives.
class MessageRecorder : public RecordingSink {
 public:
  MessageRecorder() { previous_ = SetMessageSink(this); }
  ~MessageRecorder() override { SetMessageSink(previous_); }

 private:
  MessageSink* previous_ = nullptr;
};

class ServicesRecorder : public ModelServices {
 public:
  ServicesRecorder() { previous_ = SetModelServices(this); }
  ~ServicesRecorder() override { SetModelServices(previous_); }
  bool LoadGLTexture(const std::string& path, int32_t& texName, int16_t id) override {
    paths.push_back(path);
    ids.push_back(id);
    texName = texture_name;
    return answer;
  }
  float PointSizeGranularity() override { return granularity; }
  bool answer = true;
  int32_t texture_name = 42;
  float granularity = 0.125f;
  std::vector<std::string> paths;
  std::vector<int16_t> ids;

 private:
  ModelServices* previous_ = nullptr;
};

// A fresh folder per test, removed afterwards; the current directory is put
// back, since loading a part file changes it.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cwd_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() /
           ("wv_3dz_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(cwd_);
    std::filesystem::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Folder() const { return dir_.string() + "/"; }
  void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> ReadBytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::path dir_;
  std::filesystem::path cwd_;
};

struct Bytes {
  std::vector<uint8_t> b;
  Bytes& u8(int v) {
    b.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  Bytes& i16(int v) {
    u8(v & 0xFF);
    return u8((v >> 8) & 0xFF);
  }
  Bytes& i32(long long v) {
    for (int k = 0; k < 4; ++k) u8(static_cast<int>((v >> (8 * k)) & 0xFF));
    return *this;
  }
  Bytes& raw(const std::vector<uint8_t>& v) {
    b.insert(b.end(), v.begin(), v.end());
    return *this;
  }
};

// A part file as the simulator's tools lay it out: the streams follow the
// offset table in element order. The counts come from the lists unless given;
// planes and links get values derived from the element number.
struct PartFileLayout {
  int radius = 300;
  std::string texture = "p51.tpc";  // padded with blanks to 14
  std::vector<Part3DZ> parts;
  std::vector<Node3DZ> nodes;
  std::vector<std::vector<uint8_t>> streams;
  std::optional<int> num_parts, num_nodes, num_elements;
  std::vector<std::optional<int>> offsets;  // per element: stored instead of the packed offset
  RSLink root{0, 255};
};

inline Plane3DZ PlaneOf(int i) { return Plane3DZ{static_cast<int16_t>(i + 1), static_cast<int16_t>(-i), 16384, 100000 + i, static_cast<int16_t>(i * 3)}; }
inline RSLink LinkOf(int i, int count) { return RSLink{static_cast<uint8_t>(i + 1 < count ? i + 1 : 255), 255}; }

inline std::vector<uint8_t> BuildPartFile(const PartFileLayout& s) {
  Bytes f;
  int elements = static_cast<int>(s.streams.size());
  f.i16(s.radius);
  std::string tex = s.texture;
  tex.resize(14, ' ');
  for (char c : tex) f.u8(static_cast<unsigned char>(c));
  f.i16(s.num_parts.value_or(static_cast<int>(s.parts.size()) + 1));
  f.i16(s.num_nodes.value_or(static_cast<int>(s.nodes.size())));
  f.i16(s.num_elements.value_or(elements));
  for (const Part3DZ& p : s.parts) f.u8(p.Code).u8(p.Num).i16(p.Y).i16(p.Z).i16(p.X);
  for (int i = 0; i < elements; ++i) {
    Plane3DZ p = PlaneOf(i);
    f.i16(p.NY).i16(p.NZ).i16(p.NX).i32(p.D).i16(p.B);
  }
  f.u8(s.root.Front).u8(s.root.Back);
  for (int i = 0; i < elements; ++i) f.u8(LinkOf(i, elements).Front).u8(LinkOf(i, elements).Back);
  for (const Node3DZ& n : s.nodes) f.i16(n.Y).i16(n.Z).i16(n.X).i16(n.B);
  size_t pos = f.b.size() + 2 * static_cast<size_t>(elements);
  for (int i = 0; i < elements; ++i) {
    bool given = i < static_cast<int>(s.offsets.size()) && s.offsets[i].has_value();
    f.i16(given ? *s.offsets[i] : static_cast<int>(pos));
    pos += s.streams[i].size();
  }
  for (const auto& st : s.streams) f.raw(st);
  return f.b;
}

inline std::array<char, 14> TextureName(const std::string& s) {
  std::array<char, 14> a{};
  a.fill(' ');
  for (size_t k = 0; k < s.size() && k < 14; ++k) a[k] = s[k];
  return a;
}

}  // namespace wv::testing
