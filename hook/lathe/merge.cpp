#include "hook/core/hook.h"
#include "hook/lathe/lathe.h"
#include "hook/lathe/shapes.h"

namespace zol::t32 {
namespace {

using namespace point_column;

// The further columns of the slot and contour tables.
constexpr size_t kSlotEndRadius = 57;
constexpr size_t kSlotEndZ = 67;
constexpr size_t kArcRadius = 67;

struct ShapeRule {
  UnitRange units;
  Shape shape;
  std::string_view row_code;
};

// clang-format off
constexpr ShapeRule kShapes[] = {
    {kRou,           Shape::kTurningContour, "4000"},
    {{kWel, kKop},   Shape::kTurningContour, "5000"},
    {kFas,           Shape::kSegments,       "5100"},
    {kSch,           Shape::kSegments,       "5200"},
    {kGew,           Shape::kThread,         "5300"},
    {kEst,           Shape::kSegments,       "5400"},
    {{kBoh, kGbo},   Shape::kDrilling,       "5500"},
    {kDrillingUnits, Shape::kPoints,         "6000"},
    {kKrs,           Shape::kPoints,         "6000"},
    {kFet,           Shape::kSlots,          "6100"},
    {kContourUnits,  Shape::kMilledContour,  "6200"},
    {kAnyUnit,       Shape::kNone,           kPlainCode},
};
// clang-format on

class DrivenToolRows {
 public:
  DrivenToolRows(ShapeRows& rows, Shape shape, const Options& options)
      : rows_(rows),
        shape_(shape),
        on_face_(options.side_code == kFace),
        on_cylinder_(options.side_code == kOutside),
        xy_(on_face_ && options.XYOutput) {}

  void Add(const Record& record) {
    if (shape_ == Shape::kPoints) AddPoint(record);
    if (shape_ == Shape::kSlots) AddSlot(record);
    if (shape_ == Shape::kMilledContour) AddContourElement(record);
  }

 private:
  void AddPoint(const Record& record) {
    const PointForm on_face = xy_ ? PointForm::kXY : PointForm::kPlain;
    AddPointRow(rows_, record, on_cylinder_ ? PointForm::kWithOffset : on_face);
  }

  void AddSlot(const Record& record) {
    const auto [radius, angle, z, fourth, end_z] = record.First<5>();
    Row& row = rows_.Add({{kRadius, radius}, {kAngle, angle}, {kZ, z}});
    if (on_face_) Put(row, kSlotEndRadius, fourth);
    if (on_cylinder_) Put(row, {{kOffset, fourth}, {kSlotEndZ, end_z}});
  }

  void AddContourElement(const Record& record) {
    // The end point is radius and angle on the face, angle and Z on the cylinder.
    const auto [radius, angle, z, end_u, end_v, arc_radius] = record.First<6>();
    if (rows_.empty()) Put(AddContourRow("STP"), {{kRadius, radius}, {kAngle, angle}, {kZ, z}});
    if (!record.IsLine() && !record.IsArc()) return;

    const std::string_view arc = record.kind == RecordKind::kRightArc ? "REC" : "LNK";
    Row& row = AddContourRow(record.IsLine() ? "LIN" : arc);
    if (on_face_) Put(row, {{kRadius, end_u}, {kAngle, end_v}});
    if (on_cylinder_) Put(row, {{kAngle, end_u}, {kZ, end_v}});
    if (record.IsArc() && (on_face_ || on_cylinder_)) Put(row, kArcRadius, arc_radius);
  }

  Row& AddContourRow(std::string_view figure) {
    Row& row = rows_.Add({{kFigureColumn, figure}});
    if (xy_) MarkAsXY(row, kRadius, kAngle);
    return row;
  }

  ShapeRows& rows_;
  Shape shape_;
  bool on_face_;
  bool on_cylinder_;
  bool xy_;
};

}  // namespace

// Each chain gets its own copy of the block.
Block MergeResult(const Hook& hook, const Block& block, const Results& results) {
  const ShapeRule& rule = *FindRule(kShapes, LastUnit(block, kUnits).code);
  ShapeRows rows(block, rule.row_code);
  TurningRows turning(rows, rule.shape);
  DrivenToolRows driven_tool(rows, rule.shape, hook.options);

  for (const Record& record : results.records) {
    if (record.starts_chain && &record != &results.records.front()) rows.Repeat(block);
    turning.Add(record);
    driven_tool.Add(record);
  }
  return std::move(rows).Finish();
}

}  // namespace zol::t32
