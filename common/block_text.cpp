#include "common/block_text.h"

#include <algorithm>
#include <cstdlib>

#include "platform/text.h"

namespace zol {

Row SplitRow(std::string_view line) {
  return {std::string(line.substr(0, kTextColumns)),
          std::string(line.substr(line.size() - std::min(line.size(), kCodeColumns)))};
}

Block SplitRows(std::span<const std::string> lines) {
  Block block;
  for (const std::string& line : lines) block.push_back(SplitRow(line));
  return block;
}

bool BeginsWithRow(std::span<const std::string> lines) {
  return !lines.empty() && lines.front().size() == kRowColumns;
}

Block SplitBlock(std::string_view block_text) {
  return SplitRows(SplitLines(block_text.substr(0, block_text.rfind('\n') + 1)));
}

std::string JoinBlock(const Block& block) {
  std::string text;
  text.reserve(block.size() * (kRowColumns + 1));
  for (const Row& row : block) text.append(row.text).append(row.code).append("\n");
  return text;
}

std::string JoinWithEndRow(const Block& block) {
  std::string text = JoinBlock(block);
  text.append(kEndRow).append("\n");
  return text;
}

std::vector<std::string> RowTexts(const Block& block) {
  std::vector<std::string> texts;
  for (const Row& row : block) texts.push_back(row.text);
  return texts;
}

Row MakeRow(std::string_view text, std::string_view code) {
  Row row{std::string(kTextColumns, ' '), std::string(code)};
  Put(row, 0, text);
  return row;
}

Row SeparatorRow() { return {std::string(kTextColumns, '-'), std::string(kPlainCode)}; }

int UnitCode(std::string_view row_code) {
  const std::string digits(row_code.substr(0, 2));
  return static_cast<int>(std::strtol(digits.c_str(), nullptr, 16));
}

std::string ReadField(const Row& row, Field field) {
  if (field.column > row.text.size()) return {};
  return ToUpper(Trim(std::string_view(row.text).substr(field.column, field.width)));
}

void Put(Row& row, size_t column, std::string_view text) {
  if (column >= row.text.size()) return;
  text.copy(&row.text[column], row.text.size() - column);
}

}  // namespace zol
