/*
 * Sets up the run once and the program anew for each test. RunWindowTests fills TempRoot() before
 * the first test, and both FreshTestFolder and the XDG variables build on that path. Start then
 * writes the settings and brings the window up, and TearDown closes it, so tests share the process
 * and its folder but not a window.
 */
#include "window_test_support.h"

#include <QWindow>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "desktop/settings.h"
#include "app/startup.h"
#include "model/app_globals.h"
#include "render/model_draw.h"
#include "render/ogl_graphics.h"

namespace wv::test {

namespace fs = std::filesystem;

fs::path& TempRoot() {
  static fs::path root;
  return root;
}

fs::path FreshTestFolder() {
  const fs::path folder = TempRoot() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Binary mode keeps the \r\n line ends that SettingsText writes. A file that can't be opened reads
// as an empty string.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

std::string SettingsText(const std::string& sky) {
  std::string t;
  for (const char* key : {"Recent1", "Recent2", "Recent3", "Recent4", "Project1", "Project2", "Project3", "Project4"})
    t += std::string(key) + " NONE\r\n";
  return t + "LineWeight 1\r\nLineColour 255,255,255\r\nSkyColour " + sky + "\r\nIncrementalSave True\r\n";
}

void WindowTest::Start(const std::string& settings) {
  ResetAppGlobals();
  WriteText(ConfigFilePath(), settings);
  // The settings must be on disk by now. A failed ASSERT leaves only Start, not the test that
  // called it.
  ASSERT_TRUE(StartUp(""));
  ASSERT_TRUE(WaitFor([] { return OGL.View() && OGL.View()->isExposed(); })) << "the 3D view was never exposed";
  sink_.Clear();
}

void WindowTest::TearDown() {
  if (frm_main_exists()) {
    // Queued before ShutDown, which may ask.
    sink_.Answer(MsgAnswer::No);
    ShutDown();
  }
  InstallModelDrawHook();
}

int RunWindowTests(int argc, char** argv, const char* folderPattern) {
  // mkdtemp overwrites the X's in place, so it needs a writable copy.
  std::string pattern = folderPattern;
  const char* root = mkdtemp(pattern.data());
  if (!root) return 2;
  TempRoot() = root;
  setenv("XDG_CONFIG_HOME", (TempRoot() / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (TempRoot() / "data").c_str(), 1);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (frm_main_exists()) ShutDown();
  std::error_code ec;
  // With the error code, a failed removal can't throw and lose the result.
  fs::remove_all(TempRoot(), ec);
  return result;
}

}  // namespace wv::test
