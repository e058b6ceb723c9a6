#pragma once
// File services shared by every reader and writer of the program.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wv {

// The simulator's files come from a case-insensitive file system, while the
// names the program builds (textures, connected part files, incremental
// names) may differ from the stored ones in letter case. Answers the path as
// given when that file exists; otherwise the file of the same folder whose
// name matches ignoring case; otherwise nothing. The folder part is used as
// it stands. Both "/" and "\" separate folders.
std::optional<std::string> FindFile(std::string_view path);

// Splits at the last "/" or "\": the folder including the separator (empty
// when there is none) and the name after it.
std::string FolderOf(std::string_view path);
std::string NameOf(std::string_view path);

// Whether the path starts at the root of the file system ("/" or "\").
bool IsAbsolutePath(std::string_view path);

// The folder of a file as an absolute path ending in "/": a relative path is
// taken from the current folder as it is at the call.
std::string AbsoluteFolderOf(std::string_view path);

// A path named inside a file that lives in `folder` (absolute, ending in a
// separator): a relative path is taken from that folder, with "\" turned into
// "/"; an absolute path stands as it is.
std::string PathFrom(std::string_view folder, std::string_view path);

// The largest file ReadWholeFile takes unless told otherwise: far beyond any
// model or image the program reads.
inline constexpr long long kMaxReadSize = 256LL << 20;

// The whole regular file, or nothing when it cannot be opened or read, is not
// a regular file or is larger than maxSize bytes. The size is checked before
// anything is read or allocated.
std::optional<std::vector<uint8_t>> ReadWholeFile(std::string_view path, long long maxSize = kMaxReadSize);

// Replaces the file at path with the bytes: they are written to a temporary
// file in the same folder, flushed, and renamed over the target, and the
// folder is flushed after it, so that a failure at any point (a full disk, a
// file-size limit) leaves the old file as it was and no temporary file behind.
// A symbolic link keeps leading to the file, which is the one replaced; a
// file that may not be written is refused. Throws Failure.
void ReplaceFile(std::string_view path, const std::vector<uint8_t>& bytes);
void ReplaceFile(std::string_view path, std::string_view text);

}  // namespace wv
