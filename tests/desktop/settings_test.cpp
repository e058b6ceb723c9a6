/*
 * Checks how the global settings are written to and read from a text file of "Key value" lines.
 * The fixture points the configuration folder into a temporary one, installs a sink that records
 * message boxes and resets the globals; tests then set globals or write raw lines, call
 * Save_Config or Load_Config, and inspect the file, the globals and the messages. A load first
 * puts back the defaults and then applies the lines it understands, so a missing or unusable file
 * leaves the defaults and shows one message.
 */
#include "desktop/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "base/files.h"
#include "base/message_box.h"
#include "temp_env.h"
#include "tests/support/big_files.h"
#include "tests/support/child_process.h"
#include "tests/support/peak_memory.h"

namespace wv {
namespace {

struct Shown {
  std::string text;
  MsgButtons buttons;
  MsgIcon icon;
  std::string title;
};

class RecordingSink : public MessageSink {
 public:
  // Answers at once, so no test waits for a user, and keeps the arguments for later checks.
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override {
    shown.push_back({text, buttons, icon, title});
    return MsgAnswer::OK;
  }
  std::vector<Shown> shown;
};

// Every value differs from its default, so that a setting the reader drops
// shows up.
void SetOddValues() {
  // The double blank shows whether a path is kept as it is rather than split into words. The lists
  // have five slots, but the file has lines for the first four only.
  RecentFiles = {"/models/P51F.3DZ", "/my models/with  two blanks/p47f.3dz", "NONE", "/x/tmod1h.3dz", "NONE"};
  RecentProjects = {"/p/a b.3vw", "NONE", "NONE", "/p/d.3vw", "NONE"};
  LineWeight = 7;
  LineColour = {0, 128, 64, 0};
  SkyColour = {5, 50, 250, 0};
  IncrementalSave = false;
}

class SettingsTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so dir_ must stay declared before
  // env_, whose value is built from it.
  SettingsTest() : dir_("settings"), env_("XDG_CONFIG_HOME", dir_ / "config") {}
  void SetUp() override {
    old_ = SetMessageSink(&sink_);
    // Each test starts from the defaults, whatever the one before left.
    RecentFiles.fill("NONE");
    RecentProjects.fill("NONE");
    LineWeight = 1;
    LineColour = {255, 255, 255, 0};
    SkyColour = {178, 229, 255, 0};
    IncrementalSave = true;
  }
  // sink_ goes away with the fixture, so the earlier sink has to be back in place before that.
  void TearDown() override { SetMessageSink(old_); }

  std::string ConfigPath() const { return dir_ / "config/wirevane/Wirevane.cfg"; }
  void WriteConfig(const std::string& text) const {
    std::filesystem::create_directories(dir_ / "config/wirevane");
    // Binary mode writes the bytes as given, so a test controls the exact line ends.
    std::ofstream(ConfigPath(), std::ios::binary) << text;
  }
  std::string ReadConfig() const {
    std::ifstream in(ConfigPath(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A file with the given lines after the default ones, CR LF ended.
  void LoadLines(const std::vector<std::string>& lines) {
    // The file holds just the given lines; settings they do not name get their values from the
    // defaults that the load sets first.
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    WriteConfig(text);
    Load_Config();
  }

  TempFolder dir_;
  ScopedEnv env_;
  RecordingSink sink_;
  MessageSink* old_ = nullptr;
};

// Compared as a whole string, so the order of the keys, the padding and the CR LF ends are all
// part of the format.
const char* const kDefaultFile =
    "Recent1 NONE\r\n"
    "Recent2 NONE\r\n"
    "Recent3 NONE\r\n"
    "Recent4 NONE\r\n"
    "Project1 NONE\r\n"
    "Project2 NONE\r\n"
    "Project3 NONE\r\n"
    "Project4 NONE\r\n"
    "LineWeight 1\r\n"
    "LineColour 255,255,255\r\n"
    "SkyColour 178,229,255\r\n"
    "IncrementalSave True\r\n";

// Looks at four slots of each list, since the fifth has no line in the file.
void ExpectDefaults() {
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(RecentFiles[i], "NONE") << i;
    EXPECT_EQ(RecentProjects[i], "NONE") << i;
  }
  EXPECT_EQ(LineWeight, 1);
  EXPECT_EQ(LineColour, (std::array<int32_t, 4>{255, 255, 255, 0}));
  EXPECT_EQ(SkyColour, (std::array<int32_t, 4>{178, 229, 255, 0}));
  EXPECT_TRUE(IncrementalSave);
}

TEST_F(SettingsTest, PathFollowsXdgConfigHome) {
  EXPECT_EQ(ConfigFilePath(), ConfigPath());
  {
    // A relative folder is treated like an empty one: the path falls back to .config under HOME.
    // The inner scope ends both overrides before the next case.
    ScopedEnv relative("XDG_CONFIG_HOME", "relative/folder");
    ScopedEnv home("HOME", "/home/someone");
    EXPECT_EQ(ConfigFilePath(), "/home/someone/.config/wirevane/Wirevane.cfg");
  }
  {
    ScopedEnv empty("XDG_CONFIG_HOME", "");
    // The trailing slash must not end up doubled in the path.
    ScopedEnv home("HOME", "/home/someone/");
    EXPECT_EQ(ConfigFilePath(), "/home/someone/.config/wirevane/Wirevane.cfg");
  }
}

TEST_F(SettingsTest, MissingFileShowsMessageOnceKeepsDefaultsAndExitWritesDefaults) {
  // With odd values in memory, the defaults found afterwards must have been set by the load
  // itself.
  SetOddValues();
  Load_Config();
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0].text, "Could not load config file");
  EXPECT_EQ(sink_.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(sink_.shown[0].icon, MsgIcon::Information);
  EXPECT_EQ(sink_.shown[0].title, "Wirevane");
  ExpectDefaults();

  // The folder does not exist yet; writing creates it.
  Save_Config();
  EXPECT_EQ(ReadConfig(), kDefaultFile);
  Load_Config();
  // Still the one message from the first load: the second found the file.
  EXPECT_EQ(sink_.shown.size(), 1u);
  ExpectDefaults();
}

TEST_F(SettingsTest, WritesTheTwelveLinesVerbatim) {
  SetOddValues();
  Save_Config();
  // Colour parts are padded to three digits, so 5 becomes 005 and each part sits at a fixed place
  // in the value.
  EXPECT_EQ(ReadConfig(),
            "Recent1 /models/P51F.3DZ\r\n"
            "Recent2 /my models/with  two blanks/p47f.3dz\r\n"
            "Recent3 NONE\r\n"
            "Recent4 /x/tmod1h.3dz\r\n"
            "Project1 /p/a b.3vw\r\n"
            "Project2 NONE\r\n"
            "Project3 NONE\r\n"
            "Project4 /p/d.3vw\r\n"
            "LineWeight 7\r\n"
            "LineColour 000,128,064\r\n"
            "SkyColour 005,050,250\r\n"
            "IncrementalSave False\r\n");
}

TEST_F(SettingsTest, RoundTripKeepsEveryValue) {
  SetOddValues();
  Save_Config();
  // Copies are needed because the load overwrites the lists they are compared with.
  auto files = RecentFiles;
  auto projects = RecentProjects;
  Load_Config();
  EXPECT_TRUE(sink_.shown.empty());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(RecentFiles[i], files[i]) << i;
    EXPECT_EQ(RecentProjects[i], projects[i]) << i;
  }
  EXPECT_EQ(LineWeight, 7);
  EXPECT_EQ(LineColour, (std::array<int32_t, 4>{0, 128, 64, 0}));
  EXPECT_EQ(SkyColour, (std::array<int32_t, 4>{5, 50, 250, 0}));
  EXPECT_FALSE(IncrementalSave);
}

TEST_F(SettingsTest, SavingReplacesTheOldFileWholeAndLeavesNoTemporaryFile) {
  // Longer than the settings text, so writing over it without cutting it off would leave a visible
  // tail of x.
  WriteConfig(std::string(5000, 'x'));
  Save_Config();
  EXPECT_EQ(ReadConfig(), kDefaultFile);
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_ / "config/wirevane")) ++entries;
  // A temporary file left beside the settings would make this 2.
  EXPECT_EQ(entries, 1);
}

// The settings are globals of different types, so each case carries its own check, to be run after
// its line is loaded.
struct LineCase {
  std::string line;
  std::function<void()> check;
};

TEST_F(SettingsTest, SingleLinesReadAsTheirKeysSay) {
  // A lone 0 is ignored for colours and weight, so "LineWeight 0" keeps 1 while "LineWeight 00"
  // gives 0; for IncrementalSave it means False. The colour results fit parts taken by position,
  // not by comma: the first three characters, the last three of the first seven, and the last
  // three. "1,2,3" then yields "1,2", "2,3" and "2,3", which read as 1, 2 and 2. Weights round
  // halves to even. Keys must match in letter case and start the line.
  const std::vector<LineCase> cases = {
      {"LineColour 0", [] { EXPECT_EQ(LineColour, (std::array<int32_t, 4>{255, 255, 255, 0})); }},
      {"LineColour  0 ", [] { EXPECT_EQ(LineColour, (std::array<int32_t, 4>{255, 255, 255, 0})); }},
      {"SkyColour 0", [] { EXPECT_EQ(SkyColour, (std::array<int32_t, 4>{178, 229, 255, 0})); }},
      {"LineWeight 0", [] { EXPECT_EQ(LineWeight, 1); }},
      {"LineWeight 00", [] { EXPECT_EQ(LineWeight, 0); }},
      {"LineColour 1,2,3", [] { EXPECT_EQ(LineColour, (std::array<int32_t, 4>{1, 2, 2, 0})); }},
      {"SkyColour 010,020,030", [] { EXPECT_EQ(SkyColour, (std::array<int32_t, 4>{10, 20, 30, 0})); }},
      {"SkyColour 12", [] { EXPECT_EQ(SkyColour, (std::array<int32_t, 4>{12, 12, 12, 0})); }},
      {"SkyColour abc,def,ghi", [] { EXPECT_EQ(SkyColour, (std::array<int32_t, 4>{0, 0, 0, 0})); }},
      {"LineWeight abc", [] { EXPECT_EQ(LineWeight, 0); }},
      {"LineWeight  3 ", [] { EXPECT_EQ(LineWeight, 3); }},
      {"LineWeight 2.5", [] { EXPECT_EQ(LineWeight, 2); }},
      {"LineWeight 3.5", [] { EXPECT_EQ(LineWeight, 4); }},
      {"LineWeight 4x", [] { EXPECT_EQ(LineWeight, 4); }},
      {"LineWeight -2", [] { EXPECT_EQ(LineWeight, -2); }},
      // Beyond 16 bits: the line is ignored.
      {"LineWeight 99999", [] { EXPECT_EQ(LineWeight, 1); }},
      {"IncrementalSave False", [] { EXPECT_FALSE(IncrementalSave); }},
      {"IncrementalSave fALSE", [] { EXPECT_FALSE(IncrementalSave); }},
      {"IncrementalSave 0", [] { EXPECT_FALSE(IncrementalSave); }},
      {"IncrementalSave  false ", [] { EXPECT_FALSE(IncrementalSave); }},
      {"IncrementalSave yes", [] { EXPECT_TRUE(IncrementalSave); }},
      {"IncrementalSave ", [] { EXPECT_TRUE(IncrementalSave); }},
      {"Recent1 /a folder/with blanks/p51f.3dz ",
       [] { EXPECT_EQ(RecentFiles[0], "/a folder/with blanks/p51f.3dz "); }},
      {"Recent4 x", [] { EXPECT_EQ(RecentFiles[3], "x"); }},
      {"Project3 /p/q r.3vw", [] { EXPECT_EQ(RecentProjects[2], "/p/q r.3vw"); }},
      {"Recent2 NONE", [] { EXPECT_EQ(RecentFiles[1], "NONE"); }},
      {"recent1 /x.3dz", [] { EXPECT_EQ(RecentFiles[0], "NONE"); }},
      {"Recent5 /x.3dz", [] { EXPECT_EQ(RecentFiles[4], "NONE"); }},
      {"LINEWEIGHT 5", [] { EXPECT_EQ(LineWeight, 1); }},
      {" LineWeight 5", [] { EXPECT_EQ(LineWeight, 1); }},
      {"LineWeight", [] { EXPECT_EQ(LineWeight, 1); }},
      {"", [] { EXPECT_EQ(LineWeight, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line: [" + c.line + "]");
    // Every case rewrites the file and reloads, so nothing carries over from the one before.
    LoadLines({c.line});
    c.check();
  }
  EXPECT_TRUE(sink_.shown.empty());
}

TEST_F(SettingsTest, NumberWordsOfIncrementalSaveStartFromTrue) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"True", true}, {"TRUE", true}, {"-1", true}, {"2", true}, {"0.5", true}, {"0.0", false}, {"1E3", true}};
  for (const auto& [word, expected] : cases) {
    // The first line turns the setting off, so True can only come from the word on the second. Any
    // number but zero counts as true, without rounding first: 0.5 rounded to even would be 0 and
    // give False.
    LoadLines({"IncrementalSave False", "IncrementalSave " + word});
    EXPECT_EQ(IncrementalSave, expected) << word;
  }
}

TEST_F(SettingsTest, FewerMoreAndOddLinesLeaveTheRestAsIs) {
  // Fewer lines: what is missing keeps its default.
  LoadLines({"Recent1 /a.3dz", "SkyColour 001,002,003"});
  EXPECT_EQ(RecentFiles[0], "/a.3dz");
  EXPECT_EQ(RecentFiles[1], "NONE");
  EXPECT_EQ(SkyColour, (std::array<int32_t, 4>{1, 2, 3, 0}));
  EXPECT_EQ(LineColour, (std::array<int32_t, 4>{255, 255, 255, 0}));
  EXPECT_EQ(LineWeight, 1);

  // More lines, unknown keys, a line out of range and a repeated key: every
  // known line is read and the last one of a key holds.
  LoadLines({"Colour 1", "LineWeight 99999", "LineWeight 4", "Extra line here", "LineWeight 6", "Project2 /b.3vw"});
  EXPECT_EQ(LineWeight, 6);
  EXPECT_EQ(RecentProjects[1], "/b.3vw");
}

TEST_F(SettingsTest, LineFeedOrCarriageReturnAloneEndALineToo) {
  // Mixes all three line ends, puts in an empty line and leaves the last line without an end; none
  // of this may lose a setting.
  WriteConfig("LineWeight 3\nRecent1 /a b.3dz\rSkyColour 001,002,003\r\n\nIncrementalSave False");
  Load_Config();
  EXPECT_EQ(LineWeight, 3);
  EXPECT_EQ(RecentFiles[0], "/a b.3dz");
  EXPECT_EQ(SkyColour, (std::array<int32_t, 4>{1, 2, 3, 0}));
  EXPECT_FALSE(IncrementalSave);
}

TEST_F(SettingsTest, LoadStartsFromTheDefaults) {
  SetOddValues();
  LoadLines({"LineWeight 2"});
  EXPECT_EQ(LineWeight, 2);
  EXPECT_EQ(RecentFiles[0], "NONE");
  EXPECT_EQ(RecentProjects[0], "NONE");
  EXPECT_TRUE(IncrementalSave);
}

TEST_F(SettingsTest, ValuesOutsideTheWrittenFormStillReadBack) {
  SetOddValues();
  LineColour = {-5, 7, 255, 0};
  LineWeight = -3;
  Save_Config();
  // The sign takes up one of the three places, so -5 is written as -05 and the later parts keep
  // their positions.
  EXPECT_NE(ReadConfig().find("LineColour -05,007,255\r\n"), std::string::npos);
  Load_Config();
  EXPECT_EQ(LineColour, (std::array<int32_t, 4>{-5, 7, 255, 0}));
  EXPECT_EQ(LineWeight, -3);
}

TEST_F(SettingsTest, ALineBreakInARecentPathCannotSplitTheFile) {
  // Written as it is, the text after the break would be a line of its own and set the weight to 9.
  // Such a path comes back as NONE instead, while its neighbour keeps its slot.
  RecentFiles = {"/a\r\nLineWeight 9.3dz", "/b.3dz", "NONE", "NONE", "NONE"};
  RecentProjects = {"/p\n.3vw", "NONE", "NONE", "NONE", "NONE"};
  Save_Config();
  std::string text = ReadConfig();
  EXPECT_EQ(text.find("LineWeight 9"), std::string::npos);
  Load_Config();
  EXPECT_EQ(RecentFiles[0], "NONE");
  EXPECT_EQ(RecentFiles[1], "/b.3dz");
  EXPECT_EQ(RecentProjects[0], "NONE");
  EXPECT_EQ(LineWeight, 1);
}

// Read as a user who is not root (root reads every file), whoever runs the tests.
TEST_F(SettingsTest, AFileThatCannotBeReadCountsAsMissing) {
  SetOddValues();
  Save_Config();
  chmod(ConfigPath().c_str(), 0);
  // What happens inside does not reach this test's own sink and settings, as the checks at the end
  // show. The result therefore comes back as text, empty for success.
  EXPECT_EQ(test::RunUnprivileged([&]() -> std::string {
              Load_Config();
              if (sink_.shown.size() != 1 || sink_.shown[0].text != "Could not load config file")
                return "not told of the unreadable file";
              if (RecentFiles[0] != "NONE" || LineWeight != 1 || !IncrementalSave) return "not the defaults";
              return "";
            }),
            "");
  // Access must be back before the load below can read the file.
  chmod(ConfigPath().c_str(), 0644);
  // The file itself is untouched and reads as written.
  Load_Config();
  EXPECT_TRUE(sink_.shown.empty());
  EXPECT_EQ(LineWeight, 7);
}

// A settings file is a few hundred bytes; one far larger is no settings file
// and is not read at all, however it is made.
TEST_F(SettingsTest, AFileFarLargerThanAnySettingsFileCountsAsMissing) {
  const std::string lines = "LineWeight 4\r\nIncrementalSave False\r\n";
  for (const test::SizeCase& c : test::SizesAroundTheBound(kMaxConfigFileSize)) {
    SCOPED_TRACE(c.name);
    // The lines, then line ends up to the size.
    WriteConfig("");
    ASSERT_TRUE(test::WriteLineEnds(ConfigPath(), lines, c.size));
    ASSERT_EQ(static_cast<long long>(std::filesystem::file_size(ConfigPath())), c.size);
    // Drops the message of an earlier case, so that the count below belongs to this size alone.
    sink_.shown.clear();
    test::PeakMemory peak;
    // Measuring starts just before the load, so that the growth is due to the load. Reading a huge
    // file in full before judging its size would break the limit below.
    ASSERT_TRUE(peak.Start());
    Load_Config();
    const long long growth = peak.GrowthBytes();
    EXPECT_LT(growth, 8 * test::kMiB) << growth / test::kMiB << " MiB";
    if (c.read) {
      EXPECT_TRUE(sink_.shown.empty());
      EXPECT_EQ(LineWeight, 4);
      EXPECT_FALSE(IncrementalSave);
    } else {
      ASSERT_EQ(sink_.shown.size(), 1u);
      EXPECT_EQ(sink_.shown[0].text, "Could not load config file");
      ExpectDefaults();
    }
  }
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileCountsAsMissing) {
  // This makes a folder at the very path where the file should be.
  std::filesystem::create_directories(ConfigPath());
  SetOddValues();
  Load_Config();
  EXPECT_EQ(sink_.shown.size(), 1u);
  ExpectDefaults();
  EXPECT_NO_THROW(Save_Config());
  // The failed save must leave the folder in place, not swap it for a file.
  EXPECT_TRUE(std::filesystem::is_directory(ConfigPath()));
}

TEST_F(SettingsTest, WritingWhereNoFileCanBeMadeIsSilent) {
  std::ofstream(dir_ / "blocker") << "x";
  // The configuration folder is now a regular file, so nothing can be created below it. Saving
  // stays silent about that, while the load that follows shows its usual message.
  ScopedEnv env("XDG_CONFIG_HOME", dir_ / "blocker");
  EXPECT_NO_THROW(Save_Config());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "blocker/wirevane"));
  Load_Config();
  EXPECT_EQ(sink_.shown.size(), 1u);
}

}  // namespace
}  // namespace wv
