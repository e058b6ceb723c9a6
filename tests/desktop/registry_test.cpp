#include "desktop/registry.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "temp_env.h"
#include "tests/support/child_process.h"

extern char** environ;

namespace wv {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The value of a key in the [Desktop Entry] group, as it stands in the file.
std::optional<std::string> RawValue(const std::string& entry, const std::string& key) {
  std::istringstream in(entry);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return std::nullopt;
}

// Reads an Exec value back by the Desktop Entry rules, strictly: first the
// string escapes of every value, then the quoting of arguments, then the
// field codes. Answers nothing for anything the rules do not allow; the
// placeholder of the file argument comes back as "%f".
std::optional<std::vector<std::string>> ParseExec(const std::string& value) {
  std::string unescaped;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      unescaped += value[i];
      continue;
    }
    if (++i == value.size()) return std::nullopt;
    switch (value[i]) {
      case 's': unescaped += ' '; break;
      case 'n': unescaped += '\n'; break;
      case 't': unescaped += '\t'; break;
      case 'r': unescaped += '\r'; break;
      case '\\': unescaped += '\\'; break;
      default: return std::nullopt;
    }
  }
  const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
  std::vector<std::string> args;
  size_t i = 0;
  while (i < unescaped.size()) {
    if (unescaped[i] == ' ') {
      ++i;
      continue;
    }
    std::string arg;
    if (unescaped[i] == '"') {
      for (++i;; ++i) {
        if (i == unescaped.size()) return std::nullopt;
        char c = unescaped[i];
        if (c == '"') break;
        if (c == '\\') {
          if (++i == unescaped.size()) return std::nullopt;
          if (std::string("\"`$\\").find(unescaped[i]) == std::string::npos) return std::nullopt;
          c = unescaped[i];
        } else if (c == '`' || c == '$') {
          return std::nullopt;
        }
        arg += c;
      }
      ++i;
      if (i < unescaped.size() && unescaped[i] != ' ') return std::nullopt;
    } else {
      for (; i < unescaped.size() && unescaped[i] != ' '; ++i) {
        if (reserved.find(unescaped[i]) != std::string::npos) return std::nullopt;
        arg += unescaped[i];
      }
    }
    std::string expanded;
    for (size_t k = 0; k < arg.size(); ++k) {
      if (arg[k] != '%') {
        expanded += arg[k];
      } else if (k + 1 < arg.size() && arg[k + 1] == '%') {
        expanded += '%';
        ++k;
      } else if (arg == "%f") {
        expanded = "%f";
        break;
      } else {
        return std::nullopt;
      }
    }
    args.push_back(expanded);
  }
  return args;
}

// Runs a program without a shell; its output goes to the given file.
// Answers its exit status, or -1 when it could not run.
int RunProgram(const std::vector<std::string>& args, const std::string& output = "/dev/null") {
  std::vector<std::vector<char>> storage;
  std::vector<char*> argv;
  for (const auto& a : args) {
    storage.emplace_back(a.begin(), a.end());
    storage.back().push_back('\0');
  }
  for (auto& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Installed(const std::string& tool) {
  for (const char* dir : {"/usr/bin/", "/bin/", "/usr/local/bin/"})
    if (access((std::string(dir) + tool).c_str(), X_OK) == 0) return true;
  return false;
}

// Folder names that the Exec line must carry through its escapes.
const std::vector<std::string> kOddFolders = {
    "plain",        "with blanks in it", "quote\"d",    "single'q", "back\\slash", "dollar$HOME",
    "back`tick`",   "per%cent%f",        "semi;col&amp", "tab\there", "line\nbreak", "gt>lt<~|*?#()",
    "trailing\\",   "\\\\double",        "ünïcode",
};

class RegistryTest : public ::testing::Test {
 protected:
  RegistryTest() : dir_("registry"), data_("XDG_DATA_HOME", dir_ / "data") {}
  std::string EntryPath() const { return dir_ / "data/applications/wirevane.desktop"; }
  std::string PackagePath() const { return dir_ / "data/mime/packages/wirevane.xml"; }
  std::vector<std::string> ExecOf(const std::string& entry) const {
    std::optional<std::string> exec = RawValue(entry, "Exec");
    EXPECT_TRUE(exec);
    std::optional<std::vector<std::string>> args = ParseExec(exec.value_or(""));
    EXPECT_TRUE(args) << *exec;
    return args.value_or(std::vector<std::string>{});
  }
  TempFolder dir_;
  ScopedEnv data_;
};

TEST_F(RegistryTest, WritesTheDesktopEntryAndTheMimePackage) {
  const std::string exe = "/opt/Wire Vane/bin/wirevane";
  Register_File_Types(exe);
  std::string entry = ReadText(EntryPath());
  EXPECT_EQ(entry,
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Version=1.0\n"
            "Name=Wirevane\n"
            "Exec=\"/opt/Wire Vane/bin/wirevane\" %f\n"
            "MimeType=application/x-wirevane-3dz;application/x-wirevane-3db;\n"
            "NoDisplay=true\n"
            "Terminal=false\n");
  EXPECT_EQ(ExecOf(entry), (std::vector<std::string>{exe, "%f"}));
  EXPECT_EQ(ReadText(PackagePath()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"application/x-wirevane-3dz\">\n"
            "    <comment>3DZ Model</comment>\n"
            "    <glob pattern=\"*.3dz\" case-sensitive=\"false\"/>\n"
            "  </mime-type>\n"
            "  <mime-type type=\"application/x-wirevane-3db\">\n"
            "    <comment>3DB Model</comment>\n"
            "    <glob pattern=\"*.3db\" case-sensitive=\"false\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n");
}

TEST_F(RegistryTest, ExecutablePathsWithSpecialCharactersParseBackUnchanged) {
  for (const auto& folder : kOddFolders) {
    const std::string exe = "/opt/" + folder + "/wire vane";
    SCOPED_TRACE(exe);
    std::string command = OpenCommand(exe);
    EXPECT_EQ(command.find('\n'), std::string::npos);
    EXPECT_EQ(command.substr(command.size() - 3), " %f");
    std::optional<std::vector<std::string>> args = ParseExec(command);
    ASSERT_TRUE(args) << command;
    EXPECT_EQ(*args, (std::vector<std::string>{exe, "%f"}));
  }
  // The escapes the rules name for a backslash and a dollar sign in a quoted
  // argument: four backslashes, and two before the dollar.
  EXPECT_EQ(OpenCommand("/a\\b$c"), "\"/a\\\\\\\\b\\\\$c\" %f");
}

TEST_F(RegistryTest, EveryStartRewritesBothFilesForTheCurrentPath) {
  Register_File_Types("/old place/wirevane");
  fs::path entry = EntryPath();
  std::ofstream(PackagePath(), std::ios::app) << "stale tail";
  Register_File_Types("/new \"place\"/wirevane");
  EXPECT_EQ(ExecOf(ReadText(EntryPath())), (std::vector<std::string>{"/new \"place\"/wirevane", "%f"}));
  EXPECT_EQ(ReadText(PackagePath()), MimePackageText());
  // Nothing is left behind by the safe replacement.
  for (const char* folder : {"data/applications", "data/mime/packages"})
    for (const auto& e : fs::directory_iterator(dir_.path() / folder))
      EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

TEST_F(RegistryTest, TheRunningExecutableIsRegisteredByDefault) {
  std::string own = OwnExecutablePath();
  ASSERT_FALSE(own.empty());
  EXPECT_TRUE(fs::path(own).is_absolute());
  EXPECT_TRUE(fs::exists(own));
  Register_File_Types();
  EXPECT_EQ(ExecOf(ReadText(EntryPath())), (std::vector<std::string>{own, "%f"}));
}

TEST_F(RegistryTest, FailureIsSilent) {
  std::ofstream(dir_ / "blocker") << "x";
  {
    ScopedEnv env("XDG_DATA_HOME", dir_ / "blocker");
    EXPECT_NO_THROW(Register_File_Types("/opt/wirevane"));
  }
  EXPECT_EQ(ReadText(dir_ / "blocker"), "x");
  // A read-only folder, for a user who is not root (root writes into any
  // folder): the old entry stays as it was.
  Register_File_Types("/opt/first/wirevane");
  chmod((dir_ / "data/applications").c_str(), 0555);
  EXPECT_EQ(test::RunUnprivileged([&]() -> std::string {
              Register_File_Types("/opt/second/wirevane");
              return "";
            }),
            "");
  chmod((dir_ / "data/applications").c_str(), 0755);
  EXPECT_EQ(ExecOf(ReadText(EntryPath()))[0], "/opt/first/wirevane");
}

// Every file and folder under the root, each file with its contents.
std::map<std::string, std::string> FilesUnder(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    files[fs::relative(e.path(), root).string()] = e.is_regular_file() ? ReadText(e.path()) : "(folder)";
  return files;
}

TEST_F(RegistryTest, NoUsablePathWritesNothing) {
  // Into an empty data folder: it is not even made.
  {
    ScopedEnv env("XDG_DATA_HOME", dir_ / "fresh");
    EXPECT_NO_THROW(Register_File_Types("relative/wirevane"));
    EXPECT_NO_THROW(Register_File_Types(""));
  }
  EXPECT_FALSE(fs::exists(dir_ / "fresh"));
  // Over an earlier registration: every file stays as it was.
  Register_File_Types("/opt/kept/wirevane");
  const std::map<std::string, std::string> before = FilesUnder(dir_.path());
  ASSERT_TRUE(before.count("data/applications/wirevane.desktop"));
  EXPECT_NO_THROW(Register_File_Types("relative/wirevane"));
  EXPECT_NO_THROW(Register_File_Types(""));
  EXPECT_EQ(FilesUnder(dir_.path()), before);
  EXPECT_EQ(ExecOf(ReadText(EntryPath()))[0], "/opt/kept/wirevane");
}

TEST_F(RegistryTest, ValidatorAcceptsTheDesktopEntry) {
  ASSERT_TRUE(Installed("desktop-file-validate")) << "scripts/install-deps.sh installs desktop-file-utils";
  for (const auto& folder : kOddFolders) {
    SCOPED_TRACE(folder);
    Register_File_Types("/opt/" + folder + "/wirevane");
    std::string report = dir_ / "report.txt";
    EXPECT_EQ(RunProgram({"desktop-file-validate", EntryPath()}, report), 0) << ReadText(report);
    EXPECT_EQ(ReadText(report), "");
  }
}

TEST_F(RegistryTest, DatabasesAreUpdatedAndGlobsIgnoreLetterCase) {
  ASSERT_TRUE(Installed("update-mime-database")) << "scripts/install-deps.sh installs shared-mime-info";
  ASSERT_TRUE(Installed("update-desktop-database")) << "scripts/install-deps.sh installs desktop-file-utils";
  Register_File_Types("/opt/wire vane/wirevane");
  EXPECT_TRUE(fs::exists(dir_ / "data/mime/application/x-wirevane-3dz.xml"));
  EXPECT_TRUE(fs::exists(dir_ / "data/mime/application/x-wirevane-3db.xml"));
  std::string globs = ReadText(dir_ / "data/mime/globs2");
  EXPECT_NE(globs.find(":application/x-wirevane-3dz:*.3dz\n"), std::string::npos) << globs;
  EXPECT_NE(globs.find(":application/x-wirevane-3db:*.3db\n"), std::string::npos) << globs;
  std::string cache = ReadText(dir_ / "data/applications/mimeinfo.cache");
  EXPECT_NE(cache.find("application/x-wirevane-3dz=wirevane.desktop;"), std::string::npos) << cache;
  EXPECT_NE(cache.find("application/x-wirevane-3db=wirevane.desktop;"), std::string::npos) << cache;

  ASSERT_TRUE(Installed("gio")) << "scripts/install-deps.sh installs libglib2.0-bin";
  for (const char* name : {"P51F.3DZ", "p51f.3dz", "X.3Db"}) {
    std::ofstream(dir_ / name) << "not a model";
    std::string out = dir_ / "type.txt";
    ASSERT_EQ(RunProgram({"gio", "info", "-a", "standard::content-type", dir_ / name}, out), 0);
    std::string expected = name[0] == 'X' ? "application/x-wirevane-3db" : "application/x-wirevane-3dz";
    EXPECT_NE(ReadText(out).find(expected), std::string::npos) << name << ": " << ReadText(out);
  }
}

// Stand-ins for the two database tools, first on the search path: each
// notes its run in a log and makes the file its real one makes.
class LoggedTools {
 public:
  explicit LoggedTools(const TempFolder& dir)
      : bin_(dir / "tools"), log_(dir / "tools.log"), path_("PATH", bin_ + ":" + std::getenv("PATH")) {
    fs::create_directories(bin_);
    Tool("update-mime-database", "mime.cache");
    Tool("update-desktop-database", "mimeinfo.cache");
  }

  // The tools run since the last call, in order, each with its folder.
  std::vector<std::string> Runs() {
    std::vector<std::string> runs;
    std::istringstream in(ReadText(log_));
    for (std::string line; std::getline(in, line);) runs.push_back(line);
    fs::remove(log_);
    return runs;
  }

 private:
  void Tool(const std::string& name, const std::string& made) {
    const std::string path = bin_ + "/" + name;
    std::ofstream(path) << "#!/bin/sh\necho \"" << name << " $1\" >>'" << log_ << "'\n: >\"$1/" << made << "\"\n";
    fs::permissions(path, fs::perms::owner_all);
  }

  std::string bin_;
  std::string log_;
  ScopedEnv path_;
};

TEST_F(RegistryTest, TheDatabasesAreBuiltOnlyWhenTheRegistrationChanged) {
  LoggedTools tools(dir_);
  const std::string mime = "update-mime-database " + (dir_ / "data/mime");
  const std::string desktop = "update-desktop-database " + (dir_ / "data/applications");

  Register_File_Types("/opt/wirevane");
  EXPECT_EQ(tools.Runs(), (std::vector<std::string>{mime, desktop}));

  // The next start finds everything as it should be.
  const fs::file_time_type entryTime = fs::last_write_time(EntryPath());
  const fs::file_time_type packageTime = fs::last_write_time(PackagePath());
  Register_File_Types("/opt/wirevane");
  EXPECT_EQ(tools.Runs(), std::vector<std::string>{});
  EXPECT_EQ(fs::last_write_time(EntryPath()), entryTime);
  EXPECT_EQ(fs::last_write_time(PackagePath()), packageTime);

  // A moved program: a new desktop entry, the same file types.
  Register_File_Types("/usr/local/bin/wirevane");
  EXPECT_EQ(tools.Runs(), std::vector<std::string>{desktop});
  EXPECT_EQ(ExecOf(ReadText(EntryPath()))[0], "/usr/local/bin/wirevane");

  // A package changed by someone else is put right.
  std::ofstream(PackagePath(), std::ios::app) << "<!-- edited -->\n";
  Register_File_Types("/usr/local/bin/wirevane");
  EXPECT_EQ(tools.Runs(), std::vector<std::string>{mime});
  EXPECT_EQ(ReadText(PackagePath()), MimePackageText());

  // A database that is not there is built, although its file is unchanged.
  fs::remove(dir_ / "data/applications/mimeinfo.cache");
  Register_File_Types("/usr/local/bin/wirevane");
  EXPECT_EQ(tools.Runs(), std::vector<std::string>{desktop});
  fs::remove(dir_ / "data/mime/mime.cache");
  Register_File_Types("/usr/local/bin/wirevane");
  EXPECT_EQ(tools.Runs(), std::vector<std::string>{mime});
}

// The launcher of the desktop reads the entry and starts the program with
// the opened file as its one argument.
TEST_F(RegistryTest, TheDesktopLauncherStartsTheProgramWithTheFile) {
  ASSERT_TRUE(Installed("gio")) << "scripts/install-deps.sh installs libglib2.0-bin";
  ASSERT_EQ(RunProgram({"gio", "help", "launch"}), 0) << "gio launch needs GLib 2.72 or later";
  std::string out = dir_ / "argv.bin";
  ScopedEnv env("WV_LAUNCH_OUT", out);
  const std::string model = dir_ / "my models/P51F 'x'.3dz";
  fs::create_directories(fs::path(model).parent_path());
  std::ofstream(model) << "x";
  for (const auto& folder : kOddFolders) {
    // GLib checks that the program exists before it expands the field codes,
    // so it refuses any executable whose path holds a "%", however escaped.
    if (folder.find('%') != std::string::npos) continue;
    SCOPED_TRACE(folder);
    fs::path bin = dir_.path() / "bin" / folder;
    fs::create_directories(bin);
    std::string exe = (bin / "wire vane").string();
    std::ofstream(exe) << "#!/bin/sh\nprintf '%s\\000' \"$0\" \"$@\" > \"$WV_LAUNCH_OUT\"\n";
    chmod(exe.c_str(), 0755);
    Register_File_Types(exe);
    fs::remove(out);
    ASSERT_EQ(RunProgram({"gio", "launch", EntryPath(), model}), 0);
    // gio launch does not wait for the program it starts.
    for (int i = 0; i < 200 && ReadText(out).find('\0') == std::string::npos; ++i) usleep(10000);
    usleep(20000);
    std::string got = ReadText(out);
    EXPECT_EQ(got, exe + '\0' + model + '\0');
  }
}

}  // namespace
}  // namespace wv
