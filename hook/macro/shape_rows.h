#pragma once

#include <initializer_list>
#include <string_view>

#include "common/block_text.h"

namespace zol {

struct Cell {
  size_t column = 0;
  std::string_view text;
};

// In this order, so a text that is too long for its field loses its end to the next one.
void Put(Row& row, std::initializer_list<Cell> cells);

// Builds the result of a merge: the block, and numbered shape rows under it.
class ShapeRows {
 public:
  // `row_code` must outlive the builder.
  ShapeRows(const Block& block, std::string_view row_code);

  // Adds a further copy of the unit, whose rows count from 1 again.
  void Repeat(const Block& block);

  // Whether the last copy of the unit has no shape row yet.
  bool empty() const { return next_number_ == 1; }

  // Adds a row with the next number. The reference lasts until the builder is used again.
  Row& Add(std::initializer_list<Cell> cells);

  // Closes the result with a separator row.
  Block Finish() &&;

 private:
  Block rows_;
  std::string_view row_code_;
  int next_number_ = 1;
};

}  // namespace zol
