// Any bytes as the settings file through Load_Config, as the start-up reads
// it. What it read is written with Save_Config and read again: the file
// written the second time must be the file written the first time whenever
// every colour fits the three characters its field is read from and the line
// weight is not 0 (a weight line of exactly 0 keeps the default).

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "desktop/settings.h"
#include "work_folder.h"

namespace {

// The settings file goes to the work folder, through XDG_CONFIG_HOME.
const wv::fuzz::WorkFolder& Work() {
  static const wv::fuzz::WorkFolder folder("config");
  static const bool pointed = [] {
    std::filesystem::create_directories(folder.Dir() / "wirevane");
    return setenv("XDG_CONFIG_HOME", folder.Dir().c_str(), 1) == 0;
  }();
  (void)pointed;
  return folder;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A group of at least three characters reads back from its first three only.
bool FitsThreeCharacters(const std::array<int32_t, 4>& colour) {
  for (int k = 0; k < 3; ++k)
    if (colour[k] < -99 || colour[k] > 999) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)Work();
  const std::string path = wv::ConfigFilePath();
  {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  wv::Load_Config();
  wv::Save_Config();
  const std::string first = ReadText(path);
  const bool stable =
      FitsThreeCharacters(wv::LineColour) && FitsThreeCharacters(wv::SkyColour) && wv::LineWeight != 0;
  wv::Load_Config();
  wv::Save_Config();
  if (stable && ReadText(path) != first) std::abort();
  return 0;
}
