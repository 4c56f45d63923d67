#include "hook/macro/shape_rows.h"

namespace zol {

void Put(Row& row, std::initializer_list<Cell> cells) {
  for (const Cell& cell : cells) Put(row, cell.column, cell.text);
}

ShapeRows::ShapeRows(const Block& block, std::string_view row_code) : row_code_(row_code) {
  Repeat(block);
}

void ShapeRows::Repeat(const Block& block) {
  rows_.insert(rows_.end(), block.begin(), block.end());
  next_number_ = 1;
}

Row& ShapeRows::Add(std::initializer_list<Cell> cells) {
  // A macro that was saved without geometry comes back closed. Behind its separator the shape rows
  // would be assembled as a unit of their own.
  while (empty() && !rows_.empty() && rows_.back() == SeparatorRow()) rows_.pop_back();

  Row& row = rows_.emplace_back(MakeRow(" " + std::to_string(next_number_++), row_code_));
  Put(row, cells);
  return row;
}

Block ShapeRows::Finish() && {
  rows_.push_back(SeparatorRow());
  return std::move(rows_);
}

}  // namespace zol
