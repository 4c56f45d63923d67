#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zol {

// Where a Windows path lies under $ZOL_DRIVES. Each name takes the letter case of the entry that
// is there already, and ".." never leaves the drive. Empty, which names no file, for a path
// without a drive letter or with a character that Windows forbids.
std::string NativePath(std::string_view windows_path);

// The entries of a native folder but for "." and "..", in UTF-8 and in no order.
std::vector<std::string> NativeNames(const std::string& native_folder);

}  // namespace zol
