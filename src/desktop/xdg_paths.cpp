/*
 * Resolves per-user base folders from the environment, then the password database, taking only
 * absolute paths and ending at "/" when neither gives one.
 */
#include "desktop/xdg_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace wv {

namespace {

// Keeps a lone "/": "/home/a//" becomes "/home/a", and "//" becomes "/".
std::string WithoutTrailingSlashes(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

}  // namespace

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return WithoutTrailingSlashes(home);
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when it knows no limit, hence the fixed size. The strings of pw point into
  // this buffer.
  std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd pw{};
  passwd* result = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_dir &&
      result->pw_dir[0] == '/')
    return WithoutTrailingSlashes(result->pw_dir);
  return "/";
}

std::string XdgHome(const char* variable, const char* fallbackUnderHome) {
  // The rules call a relative path invalid: it is ignored like an unset one.
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return WithoutTrailingSlashes(value);
  std::string home = HomeFolder();
  // A home of "/" is dropped first, giving "/.config" rather than "//.config".
  return (home == "/" ? std::string() : home) + "/" + fallbackUnderHome;
}

}  // namespace wv
