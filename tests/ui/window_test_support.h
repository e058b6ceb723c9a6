#pragma once
// What the tests of the real main window share: a temporary folder for the
// run that the settings and the file-type registration go to, the settings
// file written before each start, the program's start-up with its rendering
// context under Xvfb, and a main that runs the tests inside a QApplication.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <string>

#include "toolkit/qt_message_sink.h"
#include "ui/frm_main.h"

namespace wv::test {

// This run's folder: XDG_CONFIG_HOME is its "config", XDG_DATA_HOME its "data".
std::filesystem::path& TempRoot();

// An empty folder of the running test's own name under TempRoot(), made
// afresh (whatever an earlier run left there is removed).
std::filesystem::path FreshTestFolder();

std::string ReadText(const std::filesystem::path& p);
// Creates the file's folder first; replaces what was there.
void WriteText(const std::filesystem::path& p, const std::string& text);

// A settings file naming no recent file or project, with the default line
// weight and colour, the sky colour given and incremental saving on.
std::string SettingsText(const std::string& sky = "178,229,255");

// Lets the window system catch up (map, expose, resize) without a frame loop,
// until done() holds or ms have passed by the clock (a loaded machine can take
// seconds to map a window). A wait that runs out is a failure of the caller's
// test: ASSERT_TRUE(WaitFor(...)).
template <class Done>
[[nodiscard]] ::testing::AssertionResult WaitFor(Done done, int ms = 10000) {
  QElapsedTimer clock;
  clock.start();
  // Event processing returns as soon as nothing is pending, so the wait
  // sleeps a little between rounds instead of counting them.
  while (!done() && !clock.hasExpired(ms)) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  QApplication::processEvents();
  if (done()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "still not so after " << clock.elapsed() << " ms";
}

// Each test starts the program afresh and ends with the window shut down
// (No to a save question) and the default model drawing installed again.
class WindowTest : public ::testing::Test {
 protected:
  // Default globals, the settings file, StartUp with no command line; returns
  // once the 3D view is exposed, with no message box recorded.
  void Start(const std::string& settings = SettingsText());
  void TearDown() override;

  frm_main_t& W() { return frm_main(); }

  ScriptedMessageSink sink_;
};

// Makes the run's folder from the mkdtemp pattern (ending in XXXXXX), points
// the XDG folders into it, runs the tests inside a QApplication, shuts the
// window down if a test left it, and removes the folder. Answers main's status.
int RunWindowTests(int argc, char** argv, const char* folderPattern);

}  // namespace wv::test
