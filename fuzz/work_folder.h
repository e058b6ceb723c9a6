#pragma once
// The folder a fuzz target writes its files into: on a memory file system
// where there is one, so that the writes do not dominate the run, and removed
// when the process exits.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace wv::fuzz {

class WorkFolder {
 public:
  explicit WorkFolder(const std::string& tag) {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                           : std::filesystem::temp_directory_path();
    dir_ = base / ("wv_fuzz_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  ~WorkFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace wv::fuzz
