#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

}  // namespace

std::string FolderOf(std::string_view path) {
  size_t k = LastSeparator(path);
  return k == std::string_view::npos ? std::string() : std::string(path.substr(0, k + 1));
}

std::string NameOf(std::string_view path) {
  size_t k = LastSeparator(path);
  return std::string(k == std::string_view::npos ? path : path.substr(k + 1));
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

std::optional<std::vector<uint8_t>> ReadWholeFile(std::string_view path) {
  // A folder opens as a stream too and answers a meaningless size; only
  // regular files are read, and none larger than any file the program takes.
  std::string native = Native(path);
  if (!IsRegularFile(native)) return std::nullopt;
  std::ifstream in(native, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxReadSize) return std::nullopt;
  in.seekg(0, std::ios::beg);
  bytes.resize(static_cast<size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

void ReplaceFile(std::string_view path, const std::vector<uint8_t>& bytes) {
  std::string target = Native(path);
  if (NameOf(target).empty()) throw Failure("Bad file name");
  std::string pattern = FolderOf(target) + "." + NameOf(target) + ".XXXXXX";
  std::vector<char> tmpl(pattern.begin(), pattern.end());
  tmpl.push_back('\0');
  int fd = mkstemp(tmpl.data());
  if (fd < 0) throw Failure("Cannot create file");
  std::string tmp = tmpl.data();
  size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  if (ok && fsync(fd) != 0) ok = false;
  // A new file gets the usual permissions; an existing one keeps its own.
  struct stat st {};
  mode_t mode = 0666 & ~[] { mode_t m = umask(0); umask(m); return m; }();
  if (stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;
  if (ok && fchmod(fd, mode) != 0) ok = false;
  if (close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    std::remove(tmp.c_str());
    throw Failure("Cannot write file");
  }
}

void ReplaceFile(std::string_view path, std::string_view text) {
  ReplaceFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace wv
