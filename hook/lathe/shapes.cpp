#include "hook/lathe/shapes.h"

namespace zol {
namespace {

// The columns of the turning units' shape tables.
constexpr size_t kStartCorner = 17;
constexpr size_t kStartX = 27;
constexpr size_t kStartZ = 37;
constexpr size_t kEndX = 47;
constexpr size_t kEndZ = 57;
constexpr size_t kEndCorner = 67;
constexpr size_t kArcRadius = 77;

// Without the letter the control would cut a chamfer.
void PutCornerRadius(Row& row, size_t column, std::string_view radius) {
  Put(row, {{column - 1, "R"}, {column, radius}});
}

}  // namespace

void TurningRows::Add(const Record& record) {
  if (record.starts_chain) start_corner_.clear();
  if (shape_ == Shape::kTurningContour && record.IsArc()) AddContourArc(record);
  if (!record.IsLine()) return;

  const auto [x1, z1, x2, z2] = record.First<4>();
  // Each further line of a thread goes on from the end of the one before.
  const bool thread_goes_on = shape_ == Shape::kThread && !rows_.empty() && !record.starts_chain;
  if (shape_ == Shape::kTurningContour) {
    AddContourLine(record);
  } else if (shape_ == Shape::kDrilling) {
    rows_.Add({{kStartZ, z1}, {kEndZ, z2}});
  } else if (thread_goes_on) {
    rows_.Add({{kEndX, x2}, {kEndZ, z2}});
  } else if (shape_ == Shape::kThread || shape_ == Shape::kSegments) {
    rows_.Add({{kStartX, x1}, {kStartZ, z1}, {kEndX, x2}, {kEndZ, z2}});
  }
}

void TurningRows::AddContourLine(const Record& record) {
  const auto [x1, z1, x2, z2, corner_radius] = record.First<5>();
  // The control finds the radial lines itself, as the steps between the others.
  if (z1 == z2) {
    if (record.transition) start_corner_ = corner_radius;
    return;
  }
  Row& row = x1 == x2 ? rows_.Add({{kFigureColumn, "LIN"}})
                      : rows_.Add({{kFigureColumn, "KGL"}, {kStartX, x1}, {kStartZ, z1}});
  Put(row, {{kEndX, x2}, {kEndZ, z2}});
  if (!start_corner_.empty()) PutCornerRadius(row, kStartCorner, start_corner_);
  if (record.transition) PutCornerRadius(row, kEndCorner, corner_radius);
  start_corner_.clear();
}

void TurningRows::AddContourArc(const Record& record) {
  const auto [x1, z1, radius, x2, z2] = record.First<5>();
  rows_.Add({{kFigureColumn, record.kind == RecordKind::kRightArc ? "KAV" : "VEX"},
             {kStartX, x1},
             {kStartZ, z1},
             {kEndX, x2},
             {kEndZ, z2},
             {kArcRadius, radius}});
}

void MarkAsXY(Row& row, size_t x_column, size_t y_column) {
  Put(row, {{x_column - 1, "x"}, {y_column - 1, "y"}});
}

void AddPointRow(ShapeRows& rows, const Record& record, PointForm form) {
  using namespace point_column;
  const auto [first, second, third, offset] = record.First<4>();
  Row& row = rows.Add({{kFigureColumn, "PKT"}});
  if (form == PointForm::kXY) MarkAsXY(row, kRadius, kAngle);
  Put(row, {{kRadius, first}, {kAngle, second}, {kZ, third}});
  if (form == PointForm::kWithOffset) Put(row, kOffset, offset);
}

}  // namespace zol
