#pragma once
// What the fixture tests share to read their files back: a fresh folder per
// test, a stand-in for the GL side that records which textures the reader
// asks for, and the bytes of a written file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "model/model_services.h"

namespace wv::test {

// A folder of this process under the temporary folder, named from the
// prefix, removed before and after each test; the working folder is put back.
class FixtureFolderTest : public ::testing::Test {
 protected:
  explicit FixtureFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    cwd_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() / (prefix_ + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(cwd_);
    std::filesystem::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_, cwd_;

 private:
  std::string prefix_;
};

// The reader's services while it lives: every texture request is recorded
// and succeeds, and points are one unit.
class TextureRequests : public ModelServices {
 public:
  TextureRequests() : previous_(SetModelServices(this)) {}
  ~TextureRequests() override { SetModelServices(previous_); }
  TextureRequests(const TextureRequests&) = delete;
  TextureRequests& operator=(const TextureRequests&) = delete;

  bool LoadGLTexture(const std::string& path, int32_t&, int16_t) override {
    paths.push_back(path);
    return true;
  }
  float PointSizeGranularity() override { return 1; }
  std::vector<std::string> paths;

 private:
  ModelServices* previous_;
};

// The whole file; empty when it cannot be read.
inline std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace wv::test
