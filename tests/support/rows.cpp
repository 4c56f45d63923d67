#include "tests/support/rows.h"

#include "platform/text.h"

namespace zol {
namespace {

const std::string kSeparator = std::string(131, '-') + "0000";

}  // namespace

std::string Expand(const ShortRows& rows, std::string_view line_end) {
  std::string text;
  for (const std::string& row : rows) {
    if (row.size() >= 5 && row[4] == '|') {
      text += row.substr(5) + std::string(136 - row.size(), ' ') + row.substr(0, 4);
    } else {
      text += row == "-" ? kSeparator : row;
    }
    text += line_end;
  }
  return text;
}

ShortRows Shorten(std::string_view text) {
  ShortRows rows = SplitLines(text);
  for (std::string& row : rows) {
    if (row.ends_with('\r')) row.pop_back();
    if (row == kSeparator) {
      row = "-";
    } else if (row.size() == 135) {
      row = row.substr(131) + "|" + row.substr(0, row.find_last_not_of(' ', 130) + 1);
    }
  }
  return rows;
}

}  // namespace zol
