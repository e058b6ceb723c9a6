#include "desktop/registry.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "desktop/xdg_paths.h"
#include "base/failure.h"
#include "base/files.h"

extern char** environ;

namespace wv {

namespace {

// The Desktop Entry rules for a quoted argument: inside the double quotes,
// '"', '`', '$' and '\' are preceded by a backslash. '%' introduces a field
// code everywhere, so a literal one is doubled.
std::string QuotedArgument(const std::string& arg) {
  std::string out = "\"";
  for (char c : arg) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    if (c == '%') out += '%';
    out += c;
  }
  return out + "\"";
}

// The string escapes that every value of a desktop entry goes through, undone
// by the reader before the quoting above: a backslash is written twice, and
// line breaks and tabs as \n, \r, \t so that the value stays on its line.
std::string StringValue(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

// Runs a database tool on a folder and waits for it, with no shell between
// and its output discarded; a tool that is not installed is skipped.
void RunTool(const char* tool, const std::string& folder) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return;
  for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::vector<char> toolArg(tool, tool + std::char_traits<char>::length(tool) + 1);
  std::vector<char> folderArg(folder.begin(), folder.end());
  folderArg.push_back('\0');
  char* argv[] = {toolArg.data(), folderArg.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, tool, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

std::string MimeTypeBlock(const char* type, const char* comment, const char* glob) {
  return std::string("  <mime-type type=\"") + type + "\">\n" +
         "    <comment>" + comment + "</comment>\n" +
         "    <glob pattern=\"" + glob + "\" case-sensitive=\"false\"/>\n" +
         "  </mime-type>\n";
}

}  // namespace

std::string DataHome() { return XdgHome("XDG_DATA_HOME", ".local/share"); }

std::string OwnExecutablePath() {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || !p.is_absolute()) return {};
  return p.string();
}

std::string OpenCommand(const std::string& executable) {
  return StringValue(QuotedArgument(executable)) + " %f";
}

std::string DesktopEntryText(const std::string& executable) {
  return std::string("[Desktop Entry]\n") +
         "Type=Application\n"
         "Version=1.0\n"
         "Name=Wirevane\n"
         "Exec=" + OpenCommand(executable) + "\n" +
         "MimeType=" + kMime3DZ + ";" + kMime3DB + ";\n" +
         // Like the file classes it stands for, the entry opens files and adds
         // nothing to the application menus.
         "NoDisplay=true\n"
         "Terminal=false\n";
}

std::string MimePackageText() {
  // Globs of the shared MIME database ignore letter case unless told not to;
  // the attribute says so for readers of the file.
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") +
         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n" +
         MimeTypeBlock(kMime3DZ, "3DZ Model", "*.3dz") +
         MimeTypeBlock(kMime3DB, "3DB Model", "*.3db") +
         "</mime-info>\n";
}

namespace {

// Makes the file name in the folder below the data home hold the text,
// creating the folder when needed. A file that holds it already is left as it
// is; a failure leaves the file as it was. Answers whether the file was
// written.
bool UpdateDataFile(const std::string& root, const std::string& folder, const std::string& name,
                    const std::string& text) {
  const std::string path = root + "/" + folder + "/" + name;
  // A file longer than the text cannot hold it, and is not read.
  const std::optional<std::vector<uint8_t>> held = ReadWholeFile(path, static_cast<long long>(text.size()));
  if (held && std::equal(held->begin(), held->end(), text.begin(), text.end())) return false;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(root) / folder, ec);
  return RunStep([&] { ReplaceFile(path, text); });
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace

void Register_File_Types() { Register_File_Types(OwnExecutablePath()); }

void Register_File_Types(const std::string& executable) {
  if (executable.empty() || executable.front() != '/') return;
  std::string root = DataHome();
  // What cannot be written stays unwritten, and the program starts as usual.
  const bool packageWritten = UpdateDataFile(root, "mime/packages", kMimePackageName, MimePackageText());
  const bool entryWritten = UpdateDataFile(root, "applications", kDesktopEntryName, DesktopEntryText(executable));
  // Each database is built again when what it is built from changed, or when
  // it is not there (its tool may have been installed only since): a start
  // that finds both files as they should be waits for no tool.
  if (packageWritten || !Exists(root + "/mime/mime.cache")) RunTool("update-mime-database", root + "/mime");
  if (entryWritten || !Exists(root + "/applications/mimeinfo.cache"))
    RunTool("update-desktop-database", root + "/applications");
}

}  // namespace wv
