// Files under Windows paths. On Linux the environment variable ZOL_DRIVES names a folder with one
// sub-folder per drive, and a path without a drive letter names nothing.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zol {

struct FileStatus {
  bool is_folder = false;
  // Together these change whenever the file is written or replaced.
  uint64_t identity = 0;
  uint64_t written = 0;

  bool operator==(const FileStatus&) const = default;
};

// Nothing if there is neither a file nor a folder at `path`.
std::optional<FileStatus> StatusOf(std::string_view path);
bool PathExists(std::string_view path);
bool FolderExists(std::string_view path);

struct FolderEntry {
  std::string name;
  bool is_folder = false;
};

// In the file system's order, without ".", ".." and links to folders. Empty if the folder cannot
// be read.
std::vector<FolderEntry> ListFolder(std::string_view folder);

// One level only.
bool MakeFolder(std::string_view path);
bool RemoveFile(std::string_view path);

// Replaces a file at `to`. After a failure both are as they were.
[[nodiscard]] bool RenameFile(std::string_view from, std::string_view to);

// The whole file, or nothing. Text comes with '\n' for each CR LF, lines without their ends.
std::optional<std::string> ReadBytes(std::string_view path);
std::optional<std::string> ReadText(std::string_view path);
std::optional<std::vector<std::string>> ReadLines(std::string_view path);

// Creates or truncates the file, so a failure may leave a part of the data there: for exchange
// files. Text is stored with CR LF for each '\n'.
[[nodiscard]] bool WriteBytes(std::string_view path, std::string_view bytes);
[[nodiscard]] bool WriteText(std::string_view path, std::string_view text);

// Writes a new file beside `path`, flushes it to disk and returns its path. It is the caller's to
// rename or remove. A failure leaves no file.
[[nodiscard]] std::optional<std::string> WriteBeside(std::string_view path, std::string_view bytes);

// For the user's work: after a failure an earlier file at `path` is still whole.
[[nodiscard]] bool SaveBytes(std::string_view path, std::string_view bytes);
[[nodiscard]] bool SaveText(std::string_view path, std::string_view text);

}  // namespace zol
