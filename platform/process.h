#pragma once

#include <string_view>

namespace zol {

// Starts `program` on `file` and does not wait for it. Both are Windows paths.
[[nodiscard]] bool StartProgram(std::string_view program, std::string_view file);

// Whether a person types the standard input.
bool InputIsTerminal();

}  // namespace zol
