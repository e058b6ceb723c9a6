#pragma once
// File-type registration: makes this program the opener of ".3dz" and
// ".3db" files, so that opening such a file from the desktop starts it with
// the file's path as its command line. A shared-MIME-info package names the
// two file types and a desktop entry opens them with this executable. Every
// start makes both files hold what they should, so that a moved program
// registers its new path, and has the desktop's databases built again from
// them when a file changed (or a database is missing): a start that finds the
// registration as it should be waits for no tool.

#include <cstdint>
#include <string>

namespace wv {

inline constexpr const char* kMime3DZ = "application/x-wirevane-3dz";
inline constexpr const char* kMime3DB = "application/x-wirevane-3db";
inline constexpr const char* kDesktopEntryName = "wirevane.desktop";
inline constexpr const char* kMimePackageName = "wirevane.xml";

// Registers this process's own executable. Silent on every failure.
void Register_File_Types();
// Registers the given executable (an absolute path). Silent on every failure.
void Register_File_Types(const std::string& executable);

// $XDG_DATA_HOME, or ~/.local/share: where the desktop entry and the MIME
// package go.
std::string DataHome();

// The absolute path of the running executable; empty when unknown.
std::string OwnExecutablePath();

// The open command of the desktop entry's Exec key, escaped for the key's
// value: the executable as one quoted argument, then the file path "%f".
std::string OpenCommand(const std::string& executable);

std::string DesktopEntryText(const std::string& executable);
std::string MimePackageText();

}  // namespace wv
