/*
 * Rejoins arguments split at blanks, so an unquoted path with spaces arrives whole.
 */
#include "app/command_line.h"

namespace wv {

std::string CommandLinePath(int argc, const char* const* argv) {
  std::string path;
  for (int i = 1; i < argc && argv; ++i) {
    if (!argv[i]) break;
    if (i > 1) path += ' ';
    path += argv[i];
  }
  return path;
}

}  // namespace wv
