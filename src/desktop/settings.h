#pragma once
// The program's settings and recent lists: the globals that hold them while
// the program runs, and the file "Wirevane.cfg" that keeps them between runs.
// The file is read once at start-up, before the main window loads, and
// rewritten when the main window closes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The globals themselves (RecentFiles, RecentProjects, LineWeight, LineColour,
// SkyColour, IncrementalSave) are shared with the document and the drawing.
#include "model/app_globals.h"

namespace wv {

// Entry 0 is the newest; "NONE" marks an empty entry. Entries 0 to 3 are
// shown and stored; entry 4 is never used.
inline constexpr const char* kNoRecent = kNone;
inline constexpr int kRecentShown = 4;

// $XDG_CONFIG_HOME/wirevane/Wirevane.cfg, with ~/.config standing in for an
// unset or relative XDG_CONFIG_HOME.
std::string ConfigFilePath();

// Sets the defaults, then reads the settings file over them. A missing file
// shows "Could not load config file" and leaves the defaults. Install the
// message sink before calling it: this runs before the main window exists.
void Load_Config();

// The largest settings file Load_Config reads. The file holds twelve short
// lines (eight paths among them); a larger one is treated as unreadable: the
// message above and the defaults.
inline constexpr long long kMaxConfigFileSize = 64LL << 10;

// The lines of a settings file held in memory, read over the settings as they
// stand (Load_Config sets the defaults first).
void ReadConfig(std::string_view text);

// Rewrites the settings file (creating its folder when needed). A file that
// cannot be written is left as it was; nothing is reported.
void Save_Config();

// The recent-file and recent-project entries of the Model and Project menus,
// as the main window provides them. Index i (0 to 3) shows entry i of the
// list; the file separator follows the file entries, the project separator
// precedes the project entries.
class RecentMenus {
 public:
  virtual ~RecentMenus() = default;
  virtual void SetRecentFileCaption(int index, const std::string& caption) = 0;
  virtual void SetRecentFileVisible(int index, bool visible) = 0;
  virtual void SetRecentProjectCaption(int index, const std::string& caption) = 0;
  virtual void SetRecentProjectVisible(int index, bool visible) = 0;
  virtual void SetFileSeparatorVisible(bool visible) = 0;
  virtual void SetProjectSeparatorVisible(bool visible) = 0;
};

// Installs the menus that Update_Recent_Menus() fills; answers the previous
// ones. Without menus the call does nothing.
RecentMenus* SetRecentMenus(RecentMenus* menus);

// Captions and shows the entries that hold a path, hides the others and shows
// each separator only when its list has an entry.
void Update_Recent_Menus();
void Update_Recent_Menus(RecentMenus& menus);

// The caption of a recent entry: "&", the entry's number (index + 1), two
// blanks and the name of the file on disk (empty when it is gone).
std::string RecentCaption(int index, const std::string& path);

}  // namespace wv
