#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zol {

// Appends the full path of each file in `folder` whose name matches `pattern` ('*' and '?', in any
// letter case; empty matches all), in the file system's order. With `recurse`, the files of a
// sub-folder stand in its place, but only if the sub-folder's own name matches too.
void ListFiles(std::string_view folder, std::string_view pattern, bool recurse,
               std::vector<std::string>& list);

// With one backslash at its end, or with one less. An empty path stays empty.
std::string AddBackslash(std::string_view path);
std::string RemoveBackslash(std::string_view path);

// The last name of a path that holds a backslash before it, else empty.
std::string FileNamePart(std::string_view path);

}  // namespace zol
