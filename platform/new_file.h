// What each system provides for WriteBeside. Not for use outside the platform layer.

#pragma once

#include <string_view>

namespace zol {

enum class NewFile { kWritten, kNameTaken, kFailed };

// Creates a file that did not exist and flushes it to disk. A failure leaves no file.
[[nodiscard]] NewFile WriteNewFile(std::string_view path, std::string_view bytes);

}  // namespace zol
