#include "hook/program/file_listing.h"

#include "platform/files.h"
#include "platform/text.h"

namespace zol {
namespace {

// The system's own search would match the short names too, and take "a.tbak" for a macro.
bool Matches(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    return Matches(name, pattern.substr(1)) || (!name.empty() && Matches(name.substr(1), pattern));
  }
  return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
         Matches(name.substr(1), pattern.substr(1));
}

}  // namespace

void ListFiles(std::string_view folder, std::string_view pattern, bool recurse,
               std::vector<std::string>& list) {
  const bool all = pattern.empty() || pattern == "*.*";
  const std::string base = AddBackslash(RemoveBackslash(folder));
  for (const FolderEntry& entry : ListFolder(base)) {
    const std::string path = base + entry.name;
    if (!all && !Matches(ToUpper(FileNamePart(path)), ToUpper(pattern))) continue;
    if (!entry.is_folder) {
      list.push_back(path);
    } else if (recurse) {
      ListFiles(path, pattern, recurse, list);
    }
  }
}

std::string AddBackslash(std::string_view path) {
  return std::string(path) + (path.empty() || path.ends_with('\\') ? "" : "\\");
}

std::string RemoveBackslash(std::string_view path) {
  if (path.ends_with('\\')) path.remove_suffix(1);
  return std::string(path);
}

std::string FileNamePart(std::string_view path) {
  const std::string trimmed = RemoveBackslash(path);
  const size_t backslash = trimmed.rfind('\\');
  return backslash == std::string::npos ? "" : trimmed.substr(backslash + 1);
}

}  // namespace zol
