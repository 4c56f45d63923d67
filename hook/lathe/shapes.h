// The shape rows that look the same on all lathes.

#pragma once

#include <string>
#include <string_view>

#include "hook/macro/record_reader.h"
#include "hook/macro/shape_rows.h"

namespace zol {

enum class Shape {
  kNone,
  kTurningContour,
  kSegments,  // corner, facing, groove
  kThread,
  kDrilling,  // on the spindle axis
  kPoints,
  kSlots,
  kMilledContour,
};

// Adds the rows of the first four shapes, and none for the others.
class TurningRows {
 public:
  TurningRows(ShapeRows& rows, Shape shape) : rows_(rows), shape_(shape) {}

  void Add(const Record& record);

 private:
  void AddContourLine(const Record& record);
  void AddContourArc(const Record& record);

  ShapeRows& rows_;
  Shape shape_;
  std::string start_corner_;  // the radius that waits for the next line's row
};

// Where the tables of turning units and of point units name a row's figure.
inline constexpr size_t kFigureColumn = 8;

// The letters in the columns before two fields tell the control that these hold x and y, not a
// radius and an angle.
void MarkAsXY(Row& row, size_t x_column, size_t y_column);

// A row for a position of a driven tool.
enum class PointForm { kPlain, kXY, kWithOffset };
void AddPointRow(ShapeRows& rows, const Record& record, PointForm form);

namespace point_column {

inline constexpr size_t kRadius = 17;
inline constexpr size_t kAngle = 27;
inline constexpr size_t kZ = 37;
inline constexpr size_t kOffset = 47;

}  // namespace point_column
}  // namespace zol
