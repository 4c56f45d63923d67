#include "platform/files.h"

#include <algorithm>

#include "platform/new_file.h"
#include "platform/windows/wide.h"
#include "platform/windows/win32.h"

namespace zol {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE Open(std::string_view path, DWORD access, DWORD sharing, DWORD disposition,
            DWORD flags = FILE_ATTRIBUTE_NORMAL) {
  return CreateFileW(ToWide(path).c_str(), access, sharing, nullptr, disposition, flags, nullptr);
}

// As much of `size` as one call can transfer.
DWORD Portion(size_t size) { return static_cast<DWORD>(std::min<size_t>(size, 1 << 24)); }

uint64_t Join(DWORD high, DWORD low) { return uint64_t{high} << 32 | low; }

std::optional<std::string> ReadAll(HANDLE file) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return std::nullopt;

  std::string bytes(size.QuadPart, '\0');
  DWORD count = 0;
  for (size_t done = 0; done < bytes.size(); done += count) {
    if (!ReadFile(file, &bytes[done], Portion(bytes.size() - done), &count, nullptr) ||
        count == 0) {
      return std::nullopt;
    }
  }
  return bytes;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  for (DWORD count = 0; !bytes.empty(); bytes.remove_prefix(count)) {
    if (!WriteFile(file, bytes.data(), Portion(bytes.size()), &count, nullptr) || count == 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<FileStatus> StatusOf(std::string_view path) {
  // Only with this flag does a folder open.
  const HANDLE file = Open(path, 0, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  if (!known) return std::nullopt;
  return FileStatus{
      .is_folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
      .identity = Join(info.nFileIndexHigh, info.nFileIndexLow),
      .written = Join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime)};
}

std::vector<FolderEntry> ListFolder(std::string_view folder) {
  // The prefix lifts the limit on the length of a path.
  const std::wstring all = LR"(\\?\)" + ToWide(folder) + (folder.ends_with('\\') ? L"*" : L"\\*");
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(all.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return entries;
  do {
    const std::string name = FromWide(found.cFileName);
    const bool is_folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool is_link = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (name != "." && name != ".." && !(is_folder && is_link)) {
      entries.push_back({name, is_folder});
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return entries;
}

bool MakeFolder(std::string_view path) { return CreateDirectoryW(ToWide(path).c_str(), nullptr); }

bool RemoveFile(std::string_view path) { return DeleteFileW(ToWide(path).c_str()); }

bool RenameFile(std::string_view from, std::string_view to) {
  return MoveFileExW(ToWide(from).c_str(), ToWide(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH);
}

std::optional<std::string> ReadBytes(std::string_view path) {
  const HANDLE file = Open(path, GENERIC_READ, kShareAll, OPEN_EXISTING);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  auto bytes = ReadAll(file);
  CloseHandle(file);
  return bytes;
}

bool WriteBytes(std::string_view path, std::string_view bytes) {
  const HANDLE file = Open(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteAll(file, bytes);
  return CloseHandle(file) && written;
}

NewFile WriteNewFile(std::string_view path, std::string_view bytes) {
  const HANDLE file = Open(path, GENERIC_WRITE, 0, CREATE_NEW);
  if (file == INVALID_HANDLE_VALUE) {
    return GetLastError() == ERROR_FILE_EXISTS ? NewFile::kNameTaken : NewFile::kFailed;
  }
  const bool written = WriteAll(file, bytes) && FlushFileBuffers(file);
  if (CloseHandle(file) && written) return NewFile::kWritten;
  RemoveFile(path);
  return NewFile::kFailed;
}

}  // namespace zol
