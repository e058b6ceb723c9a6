#include "desktop/settings.h"

#include <utility>

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "desktop/xdg_paths.h"
#include "base/failure.h"
#include "base/files.h"
#include "base/message_box.h"
#include "base/numeric.h"
#include "base/text.h"
#include "base/text_lines.h"

namespace wv {

namespace {

RecentMenus* g_menus = nullptr;

std::string_view Trimmed(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// True or False in any letter case, or a number (0 is False). Any other value
// answers nothing and the line is ignored.
std::optional<bool> ReadBoolean(std::string_view value) {
  std::string_view v = Trimmed(value);
  if (EqualsNoCase(v, "True")) return true;
  if (EqualsNoCase(v, "False")) return false;
  if (std::optional<double> number = WholeNumber(v)) return *number != 0;
  return std::nullopt;
}

// The colour fields are read by position: the first three characters, the
// last three of the first seven, and the last three. The three-digit groups
// that Save_Config writes therefore read back unchanged, while "1,2,3" reads
// as 1, 2, 2.
void ReadColour(std::string_view value, std::array<int32_t, 4>& colour) {
  std::string_view red = value.substr(0, 3);
  std::string_view green = RightOf(value.substr(0, 7), 3);
  std::string_view blue = RightOf(value, 3);
  // All three are converted before any is stored, so that a group out of
  // range leaves the whole colour as it was.
  int32_t r = ToInt32(Val(red));
  int32_t g = ToInt32(Val(green));
  int32_t b = ToInt32(Val(blue));
  colour[0] = r;
  colour[1] = g;
  colour[2] = b;
}

// One line of the file. Keys are compared exactly, letter case included;
// unknown keys and lines without a blank are ignored.
void ReadLine(std::string_view line) {
  size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return;
  std::string_view key = line.substr(0, blank);
  std::string_view value = line.substr(blank + 1);
  for (int i = 0; i < kRecentShown; ++i) {
    if (key == "Recent" + TextOf(i + 1)) {
      if (value != kNoRecent) RecentFiles[i] = std::string(value);
      return;
    }
    if (key == "Project" + TextOf(i + 1)) {
      if (value != kNoRecent) RecentProjects[i] = std::string(value);
      return;
    }
  }
  // A value of exactly 0 keeps the default; any other text is read as its
  // leading number, so a value that is no number stores 0.
  if (key == "LineWeight") {
    if (Trimmed(value) != "0") LineWeight = ToInt16(Val(value));
  } else if (key == "LineColour") {
    if (Trimmed(value) != "0") ReadColour(value, LineColour);
  } else if (key == "SkyColour") {
    if (Trimmed(value) != "0") ReadColour(value, SkyColour);
  } else if (key == "IncrementalSave") {
    if (std::optional<bool> b = ReadBoolean(value)) IncrementalSave = *b;
  }
}

// Decimal, padded on the left with "0" to at least three characters; a
// minus sign stays in front of the padding so that the group reads back.
std::string ColourGroup(int32_t v) {
  std::string digits = TextOf(v < 0 ? -static_cast<long long>(v) : v);
  std::string sign = v < 0 ? "-" : "";
  size_t width = 3 - sign.size();
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return sign + digits;
}

std::string ColourText(const std::array<int32_t, 4>& c) {
  return ColourGroup(c[0]) + "," + ColourGroup(c[1]) + "," + ColourGroup(c[2]);
}

// A path with a line break in it would split its line in two and let the
// rest of the path be read as a key of its own; such an entry is stored empty.
std::string RecentText(const std::string& path) {
  return path.find_first_of("\r\n") == std::string::npos ? path : std::string(kNoRecent);
}

std::string ConfigText() {
  std::string text;
  auto line = [&text](const std::string& key, const std::string& value) { text += key + " " + value + "\r\n"; };
  for (int i = 0; i < kRecentShown; ++i) line("Recent" + TextOf(i + 1), RecentText(RecentFiles[i]));
  for (int i = 0; i < kRecentShown; ++i) line("Project" + TextOf(i + 1), RecentText(RecentProjects[i]));
  line("LineWeight", TextOf(LineWeight));
  line("LineColour", ColourText(LineColour));
  line("SkyColour", ColourText(SkyColour));
  line("IncrementalSave", IncrementalSave ? "True" : "False");
  return text;
}

// A menu caption shows "&" as the access-key mark; a file name's own "&"
// is doubled so that the name shows as it is.
std::string MenuText(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c == '&') out += '&';
    out += c;
  }
  return out;
}

}  // namespace

std::string ConfigFilePath() { return XdgHome("XDG_CONFIG_HOME", ".config") + "/wirevane/Wirevane.cfg"; }

void Load_Config() {
  SetSettingDefaults();
  std::string path = ConfigFilePath();
  std::error_code ec;
  std::optional<std::vector<uint8_t>> bytes;
  if (std::filesystem::is_regular_file(path, ec)) bytes = ReadWholeFile(path, kMaxConfigFileSize);
  // A file that exists but cannot be read, or is far larger than any
  // settings file, is as lost as a missing one.
  if (!bytes) {
    MsgBox("Could not load config file", MsgButtons::OK, MsgIcon::Information, kProgramTitle);
    return;
  }
  ReadConfig(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

void ReadConfig(std::string_view text) {
  TextLines lines(text);
  // A line whose number does not fit its setting is skipped; the rest of
  // the file is still read.
  while (std::optional<std::string_view> line = lines.Next()) RunStep([&line] { ReadLine(*line); });
}

void Save_Config() {
  std::string path = ConfigFilePath();
  std::error_code ec;
  std::filesystem::create_directories(FolderOf(path), ec);
  RunStep([&path] { ReplaceFile(path, ConfigText()); });
}

RecentMenus* SetRecentMenus(RecentMenus* menus) { return std::exchange(g_menus, menus); }

std::string RecentCaption(int index, const std::string& path) {
  std::optional<std::string> found = FindFile(path);
  return "&" + TextOf(index + 1) + "  " + (found ? MenuText(NameOf(*found)) : std::string());
}

void Update_Recent_Menus() {
  if (g_menus) Update_Recent_Menus(*g_menus);
}

void Update_Recent_Menus(RecentMenus& menus) {
  menus.SetFileSeparatorVisible(false);
  menus.SetProjectSeparatorVisible(false);
  for (int i = 0; i < kRecentShown; ++i) {
    menus.SetRecentFileVisible(i, false);
    if (RecentFiles[i] != kNoRecent) {
      menus.SetRecentFileCaption(i, RecentCaption(i, RecentFiles[i]));
      menus.SetRecentFileVisible(i, true);
      menus.SetFileSeparatorVisible(true);
    }
    menus.SetRecentProjectVisible(i, false);
    if (RecentProjects[i] != kNoRecent) {
      menus.SetRecentProjectCaption(i, RecentCaption(i, RecentProjects[i]));
      menus.SetRecentProjectVisible(i, true);
      menus.SetProjectSeparatorVisible(true);
    }
  }
}

}  // namespace wv
