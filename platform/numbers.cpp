#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/text.h"

namespace zol {
namespace {

template <typename... Format>
std::string ToText(double value, Format... format) {
  char text[std::numeric_limits<double>::max_exponent10 + 16];
  return {text, std::to_chars(text, std::end(text), value, format...).ptr};
}

template <typename Number>
std::optional<Number> FromText(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatFixed(double value) { return ToText(value, std::chars_format::fixed, 3); }

std::string FormatShortest(double value) { return ToText(value); }

std::optional<double> ParseNumber(std::string_view text) {
  const auto value = FromText<double>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> ParseInteger(std::string_view text) { return FromText<int>(text); }

}  // namespace zol
