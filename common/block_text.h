// Block text: Mazatrol units as a fixed-column picture of the control's program screen. Each line
// is 131 columns of text and a code of four hexadecimal digits that tells what kind of row it is.

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zol {

inline constexpr size_t kTextColumns = 131;
inline constexpr size_t kCodeColumns = 4;
inline constexpr size_t kRowColumns = kTextColumns + kCodeColumns;

// The code of header rows and separator rows.
inline constexpr std::string_view kPlainCode = "0000";

// Ends a unit template and a macro file. It is no row.
inline constexpr std::string_view kEndRow = "*";

struct Row {
  std::string text;
  std::string code;

  bool operator==(const Row&) const = default;
};

using Block = std::vector<Row>;

// The first 131 and the last 4 characters. In a short line they overlap; nothing is padded.
Row SplitRow(std::string_view line);
Block SplitRows(std::span<const std::string> lines);

// Whether the first line has the length of a row, as that of every macro has.
bool BeginsWithRow(std::span<const std::string> lines);

// The rows of the lines that '\n' closes. Text after the last one is dropped.
Block SplitBlock(std::string_view block_text);

// Each row's text, its code and '\n'.
std::string JoinBlock(const Block& block);

// The same and the end row, as a template file or a macro file holds it.
std::string JoinWithEndRow(const Block& block);

// What a list shows of each row.
std::vector<std::string> RowTexts(const Block& block);

// A row with `text` padded or cut to its 131 columns.
Row MakeRow(std::string_view text, std::string_view code);
Row SeparatorRow();

// The first two characters of a row code as a hexadecimal number; 0 if they hold none.
int UnitCode(std::string_view row_code);

struct Field {
  size_t column = 0;
  size_t width = 0;
};

// The field's content without blanks around it, in upper case.
std::string ReadField(const Row& row, Field field);

// Overwrites the row's text from `column` on. What would reach beyond the text is cut off.
void Put(Row& row, size_t column, std::string_view text);

}  // namespace zol
