#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/failure.h"
#include "base/text.h"

namespace fs = std::filesystem;

namespace wv {

namespace {

size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

// A path with "\" separators turned into "/" for this file system.
std::string Native(std::string_view path) {
  std::string p(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

bool IsRegularFile(const std::string& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// Bytes of the file's own name that start its temporary name: with the dot
// and the six unique characters the temporary name stays far below the 255
// bytes that file systems allow, while a leftover still shows whose it was.
constexpr size_t kTemporaryNameStem = 40;

// Up to n bytes from the start of a name, never cutting a UTF-8 character.
std::string LeadingCharacters(const std::string& name, size_t n) {
  if (name.size() <= n) return name;
  while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  return name.substr(0, n);
}

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, whose default
// action ends the program and every document open in it. Ignored, the write
// fails with EFBIG instead, and the save reports it like a full disk.
void IgnoreFileSizeSignal() {
  static const bool ignored = [] {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGXFSZ, &action, nullptr) == 0;
  }();
  (void)ignored;
}

mode_t CurrentUmask() {
  mode_t m = umask(0);
  umask(m);
  return m;
}

// Saving over a symbolic link replaces the file it leads to (through any
// chain of links) and keeps the link; a link that leads nowhere gets its
// file made. A path that is no link is its own file.
std::string FileBehindLinks(std::string path) {
  // The limit the kernel itself puts on a chain of links.
  constexpr int kMaxLinks = 40;
  for (int hops = 0; hops < kMaxLinks; ++hops) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::vector<char> buffer(static_cast<size_t>(std::max<off_t>(st.st_size, PATH_MAX)) + 1);
    const ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0 || static_cast<size_t>(n) >= buffer.size()) throw Failure("Cannot read link");
    const std::string to(buffer.data(), static_cast<size_t>(n));
    path = to.front() == '/' ? to : FolderOf(path) + to;
  }
  throw Failure("Too many links");
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A folder that cannot be opened for reading cannot be flushed, and a file
// system that keeps no folders on disk has nothing to flush; any other
// failure means the new name may not have reached the disk.
void FlushFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  const bool flushed = fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  close(fd);
  if (!flushed) throw Failure("Cannot flush folder");
}

}  // namespace

std::string FolderOf(std::string_view path) {
  size_t k = LastSeparator(path);
  return k == std::string_view::npos ? std::string() : std::string(path.substr(0, k + 1));
}

std::string NameOf(std::string_view path) {
  size_t k = LastSeparator(path);
  return std::string(k == std::string_view::npos ? path : path.substr(k + 1));
}

bool IsAbsolutePath(std::string_view path) { return !path.empty() && (path[0] == '/' || path[0] == '\\'); }

std::string AbsoluteFolderOf(std::string_view path) {
  const std::string folder = Native(FolderOf(path));
  std::error_code ec;
  fs::path absolute = fs::absolute(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  if (ec) absolute = fs::path(folder);
  std::string text = absolute.lexically_normal().string();
  if (text.empty() || text.back() != '/') text.push_back('/');
  return text;
}

std::string PathFrom(std::string_view folder, std::string_view path) {
  if (path.empty() || IsAbsolutePath(path)) return std::string(path);
  return std::string(folder) + Native(path);
}

std::optional<std::string> FindFile(std::string_view path) {
  if (path.empty()) return std::nullopt;
  std::string exact = Native(path);
  if (IsRegularFile(exact)) return exact;
  std::string folder = FolderOf(exact);
  std::string name = NameOf(exact);
  if (name.empty()) return std::nullopt;
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? "." : folder, ec);
  if (ec) return std::nullopt;
  for (const auto& entry : it) {
    std::string candidate = entry.path().filename().string();
    if (EqualsNoCase(candidate, name)) {
      std::string found = folder + candidate;
      if (IsRegularFile(found)) return found;
    }
  }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(std::string_view path, long long maxSize) {
  // A folder opens too and answers a meaningless size; only regular files are
  // read, and none larger than any file the program takes. The checks are
  // made on the file opened, so that it cannot change in between. A named
  // pipe would block the open until a writer came, hence O_NONBLOCK (which
  // changes nothing for a regular file).
  const std::string native = Native(path);
  const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<uint8_t>> result;
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 && st.st_size <= maxSize) {
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
      const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;
      if (ok) done += static_cast<size_t>(n);
    }
    if (ok) result = std::move(bytes);
  }
  close(fd);
  return result;
}

void ReplaceFile(std::string_view path, const std::vector<uint8_t>& bytes) {
  IgnoreFileSizeSignal();
  const std::string target = FileBehindLinks(Native(path));
  const std::string name = NameOf(target);
  if (name.empty()) throw Failure("Bad file name");

  // A new file gets the usual permissions; an existing one keeps its own, and
  // one that may not be written is left alone: the rename would replace it
  // whatever its own protection says, since only the folder's counts.
  mode_t mode = 0666 & ~CurrentUmask();
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) throw Failure("Not a file");
    if ((st.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0) throw Failure("Read-only file");
    mode = st.st_mode & 07777;
  }

  // The temporary name takes only the start of the file's own, so that it
  // stays within the file system's limit on names however long that one is.
  const std::string folder = FolderOf(target);
  std::string pattern = folder + "." + LeadingCharacters(name, kTemporaryNameStem) + ".XXXXXX";
  std::vector<char> tmpl(pattern.begin(), pattern.end());
  tmpl.push_back('\0');
  int fd = mkstemp(tmpl.data());
  if (fd < 0) throw Failure("Cannot create file");
  const std::string tmp = tmpl.data();
  bool ok = WriteAll(fd, bytes);
  if (ok && fsync(fd) != 0) ok = false;
  if (ok && fchmod(fd, mode) != 0) ok = false;
  if (close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    std::remove(tmp.c_str());
    throw Failure("Cannot write file");
  }
  // The new name lives in the folder: it holds after a power loss only once
  // the folder itself is on disk.
  FlushFolder(folder);
}

void ReplaceFile(std::string_view path, std::string_view text) {
  ReplaceFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace wv
