/*
 * Checks that CommandLinePath joins the arguments after the program name with single blanks into
 * one path, so a path the shell split at its space comes back whole. Quotes stay, and an empty
 * argument still adds its blank.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace wv {
namespace {

TEST(CommandLineTest, ArgumentsAfterTheProgramFormOnePath) {
  struct Case {
    std::vector<const char*> argv;
    std::string path;
  };
  const std::vector<Case> cases = {
      {{"wirevane"}, ""},
      {{"wirevane", "/m/p51f.3dz"}, "/m/p51f.3dz"},
      {{"wirevane", "/my models/p51f.3dz"}, "/my models/p51f.3dz"},
      {{"wirevane", "/my", "models/p51f.3dz"}, "/my models/p51f.3dz"},
      {{"wirevane", "\"/m/p51f.3dz\""}, "\"/m/p51f.3dz\""},
      {{"wirevane", "", "x"}, " x"},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv = c.argv;
    // Ends the array with a null as main's argv does; argc comes from c.argv, so it leaves the
    // null out.
    argv.push_back(nullptr);
    EXPECT_EQ(CommandLinePath(static_cast<int>(c.argv.size()), argv.data()), c.path);
  }
  EXPECT_EQ(CommandLinePath(0, nullptr), "");
}

}  // namespace
}  // namespace wv
