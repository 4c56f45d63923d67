#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/new_file.h"
#include "platform/posix/drives.h"
#include "platform/text.h"

namespace zol {
namespace {

constexpr mode_t kFileMode = 0666;
constexpr mode_t kFolderMode = 0777;

std::optional<std::string> ReadAll(int file) {
  struct stat status {};
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

  std::string bytes(status.st_size, '\0');
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t count = read(file, &bytes[done], bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return std::nullopt;
    done += count;
  }
  return bytes;
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(file, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

// Puts a new name on the disk. The file has that name whether or not this succeeds.
void FlushFolder(const std::string& native_folder) {
  const int folder = open(native_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

std::optional<FileStatus> StatusOf(std::string_view path) {
  struct stat status {};
  if (stat(NativePath(path).c_str(), &status) != 0) return std::nullopt;
  constexpr uint64_t kNanoseconds = 1'000'000'000;
  return FileStatus{.is_folder = S_ISDIR(status.st_mode),
                    .identity = status.st_ino,
                    .written = status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec};
}

std::vector<FolderEntry> ListFolder(std::string_view folder) {
  const std::string native_folder = NativePath(folder);
  std::vector<FolderEntry> entries;
  for (const std::string& name : NativeNames(native_folder)) {
    const std::string path = native_folder + "/" + name;
    struct stat target {};
    struct stat link {};
    if (stat(path.c_str(), &target) != 0 || lstat(path.c_str(), &link) != 0) continue;
    const bool is_folder = S_ISDIR(target.st_mode);
    if (!is_folder || !S_ISLNK(link.st_mode)) entries.push_back({FromUtf8(name), is_folder});
  }
  // The order of NTFS.
  std::ranges::sort(entries, {}, [](const FolderEntry& entry) { return ToUpper(entry.name); });
  return entries;
}

bool MakeFolder(std::string_view path) { return mkdir(NativePath(path).c_str(), kFolderMode) == 0; }

bool RemoveFile(std::string_view path) { return unlink(NativePath(path).c_str()) == 0; }

bool RenameFile(std::string_view from, std::string_view to) {
  const std::string target = NativePath(to);
  if (rename(NativePath(from).c_str(), target.c_str()) != 0) return false;
  FlushFolder(target.substr(0, target.rfind('/')));
  return true;
}

std::optional<std::string> ReadBytes(std::string_view path) {
  // Without O_NONBLOCK a named pipe in the file's place would hold up the open for ever.
  const int file = open(NativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  auto bytes = ReadAll(file);
  close(file);
  return bytes;
}

bool WriteBytes(std::string_view path, std::string_view bytes) {
  const int file =
      open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  if (file < 0) return false;
  const bool written = WriteAll(file, bytes);
  return close(file) == 0 && written;
}

NewFile WriteNewFile(std::string_view path, std::string_view bytes) {
  const std::string native = NativePath(path);
  const int file = open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
  if (file < 0) return errno == EEXIST ? NewFile::kNameTaken : NewFile::kFailed;
  const bool written = WriteAll(file, bytes) && fsync(file) == 0;
  if (close(file) == 0 && written) return NewFile::kWritten;
  unlink(native.c_str());
  return NewFile::kFailed;
}

}  // namespace zol
