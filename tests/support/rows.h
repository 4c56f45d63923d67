// Block text for tests, made without the code under test.

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zol {

// Rows are written short: "1000|1     WEL AUS" is the code, a bar and the text without the blanks
// at its end. "-" is a separator row. A line that is not 135 characters long stands for itself.
using ShortRows = std::vector<std::string>;

// The rows in full, each closed by `line_end`.
std::string Expand(const ShortRows& rows, std::string_view line_end = "\r\n");

// The other way round, from lines that end in LF or in CR LF.
ShortRows Shorten(std::string_view text);

}  // namespace zol
