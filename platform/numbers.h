// Numbers as text, with a decimal point whatever the locale of the host process.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zol {

// With exactly three decimals. A negative value that rounds to zero keeps its minus sign.
std::string FormatFixed(double value);

// With as few digits as give the same value back.
std::string FormatShortest(double value);

// The number that is all of `text`, but for blanks around it. Nothing if there is none, or if it
// is not finite or does not fit.
std::optional<double> ParseNumber(std::string_view text);
std::optional<int> ParseInteger(std::string_view text);

}  // namespace zol
