#pragma once
// What the benchmarks of the whole program share: a temporary folder for the
// run that the settings, the file-type registration and the caches go to, and
// a settings file as the program writes it, so that the start-up reads one (a
// missing file would be reported in a box).

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "desktop/settings.h"

namespace wv::bench {

// Makes the folder from the mkdtemp pattern (ending in XXXXXX) and points the
// XDG folders into it; an empty path when it cannot be made.
inline std::filesystem::path MakeXdgRoot(const char* pattern) {
  std::string name = pattern;
  if (!mkdtemp(name.data())) return {};
  const std::filesystem::path root = name;
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
  setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
  return root;
}

// No recent files or projects, the default line and sky, incremental saving.
inline void WriteSettings() {
  const std::filesystem::path path = ConfigFilePath();
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const char* key : {"Recent1", "Recent2", "Recent3", "Recent4", "Project1", "Project2", "Project3", "Project4"})
    out << key << " NONE\r\n";
  out << "LineWeight 1\r\nLineColour 255,255,255\r\nSkyColour 178,229,255\r\nIncrementalSave True\r\n";
}

}  // namespace wv::bench
