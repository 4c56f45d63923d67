#include "platform/posix/drives.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "platform/text.h"

namespace zol {
namespace {

bool IsForbidden(char c) {
  return static_cast<unsigned char>(c) < ' ' ||
         std::string_view(":*?\"<>|").find(c) != std::string_view::npos;
}

std::vector<std::string_view> Components(std::string_view path) {
  std::vector<std::string_view> names;
  while (!path.empty()) {
    const std::string_view name = path.substr(0, path.find_first_of("\\/"));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
  }
  return names;
}

std::string Descend(const std::string& folder, std::string_view name) {
  std::string as_given = folder + "/" + ToUtf8(name);
  struct stat status {};
  if (lstat(as_given.c_str(), &status) == 0) return as_given;
  for (const std::string& entry : NativeNames(folder)) {
    if (EqualsIgnoringCase(FromUtf8(entry), name)) return folder + "/" + entry;
  }
  return as_given;
}

}  // namespace

std::string NativePath(std::string_view windows_path) {
  const char* drives = std::getenv("ZOL_DRIVES");
  if (drives == nullptr || *drives == '\0') return {};
  if (windows_path.size() < 2 || windows_path[1] != ':') return {};

  const std::string drive = ToUpper(windows_path.substr(0, 1));
  const std::string_view rest = windows_path.substr(2);
  if (drive < "A" || drive > "Z" || std::ranges::any_of(rest, IsForbidden)) return {};

  std::string path = Descend(drives, drive);
  for (const std::string_view name : Components(rest)) path = Descend(path, name);
  return path;
}

std::vector<std::string> NativeNames(const std::string& native_folder) {
  std::vector<std::string> names;
  DIR* folder = opendir(native_folder.c_str());
  if (folder == nullptr) return names;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(folder);
  return names;
}

}  // namespace zol
