#pragma once
// The per-user base folders of the XDG Base Directory rules.

#include <string>

namespace wv {

// The folder named by the environment variable (XDG_CONFIG_HOME,
// XDG_DATA_HOME), or the home folder followed by the fallback (".config",
// ".local/share") when the variable is unset, empty or not an absolute path.
// No trailing "/".
std::string XdgHome(const char* variable, const char* fallbackUnderHome);

// The user's home folder: $HOME, or the password database's entry.
std::string HomeFolder();

}  // namespace wv
