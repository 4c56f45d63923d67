#include "hook/core/hook.h"
#include "hook/lathe/shapes.h"
#include "hook/matrix_t/matrix_t.h"

namespace zol::matrix_t {
namespace {

using milling::kContourUnits;
using milling::kFaceUnits;
using milling::kPointUnits;

// In the unit row of a milling unit.
constexpr Field kPosC{34, 10};

// The columns of the contour table.
constexpr size_t kStartMark = 0;
constexpr size_t kFigure = 7;
constexpr size_t kDepth = 17;
constexpr size_t kLevelRadius = 27;
constexpr size_t kU = 37;
constexpr size_t kV = 47;
constexpr size_t kArcRadius = 57;

struct ShapeRule {
  UnitRange units;
  std::string_view side;
  Shape shape;
  std::string_view row_code;
};

constexpr UnitRange kEdgeUnits{milling::kLinieMt, milling::kFaseIn};

// clang-format off
constexpr ShapeRule kShapes[] = {
    {kRou,                kAnySide, Shape::kTurningContour, "B800"},
    {{kWelle, kKopieren}, kAnySide, Shape::kTurningContour, "A800"},
    {kFase,               kAnySide, Shape::kSegments,       "A900"},
    {kSchnitt,            kAnySide, Shape::kSegments,       "AA00"},
    {kGewinde,            kAnySide, Shape::kThread,         "AB00"},
    {kEst,                kAnySide, Shape::kSegments,       "AC00"},
    {{kTBohren, kTGbo},   kAnySide, Shape::kDrilling,       "AD00"},
    {kPointUnits,         kZC,      Shape::kPoints,         "B802"},
    {kPointUnits,         kXC,      Shape::kPoints,         "B902"},
    {kPointUnits,         kZY,      Shape::kPoints,         "BA02"},
    {kPointUnits,         kXY,      Shape::kPoints,         "BB02"},
    {kPointUnits,         kAnySide, Shape::kPoints,         kPlainCode},
    {kEdgeUnits,          kZC,      Shape::kMilledContour,  "C802"},
    {kEdgeUnits,          kXC,      Shape::kMilledContour,  "C902"},
    {kEdgeUnits,          kZY,      Shape::kMilledContour,  "CA02"},
    {kEdgeUnits,          kXY,      Shape::kMilledContour,  "CB02"},
    {kFaceUnits,          kZC,      Shape::kMilledContour,  "C802"},
    {kFaceUnits,          kXC,      Shape::kMilledContour,  "C902"},
    {kFaceUnits,          kZY,      Shape::kMilledContour,  "CA02"},
    {kFaceUnits,          kXY,      Shape::kMilledContour,  "CB02"},
    {kContourUnits,       kAnySide, Shape::kMilledContour,  kPlainCode},
    {kAnyUnit,            kAnySide, Shape::kNone,           kPlainCode},
};
// clang-format on

// The angle at which the C axis stands in the planes XY and ZY; empty in the others. A record of
// the plane ZY has it as its last value.
std::string_view PosC(const Record& record, std::string_view side) {
  if (side == kXY) return "0.";
  if (side != kZY) return "";
  if (record.kind == RecordKind::kPoint) return record.First<4>().back();
  if (record.IsLine()) return record.First<6>().back();
  return record.IsArc() ? record.First<7>().back() : "";
}

Block WithPosC(Block block, const Record& record, std::string_view side) {
  const std::string_view angle = PosC(record, side);
  if (const auto unit_row = LastUnitRow(block, kUnits); unit_row && !angle.empty()) {
    Put(block[*unit_row], {{kPosC.column, std::string(kPosC.width, ' ')}, {kPosC.column, angle}});
  }
  return block;
}

bool IsOnFace(const Options& options) {
  return options.side_code == kXC || options.side_code == kXY;
}

bool WantsXY(const Options& options) { return IsOnFace(options) && options.XYOutput; }

void AddPoint(ShapeRows& rows, const Record& record, const Options& options) {
  const PointForm otherwise = WantsXY(options) ? PointForm::kXY : PointForm::kPlain;
  AddPointRow(rows, record, options.side_code == kZC ? PointForm::kWithOffset : otherwise);
}

void AddContourStart(ShapeRows& rows, const Record& record, const Options& options) {
  const auto [level, u, v] = record.First<3>();
  Row& row = rows.Add({{kStartMark, "S"}, {kFigure, "LINIE"}});
  if (WantsXY(options)) MarkAsXY(row, kU, kV);
  if (IsOnFace(options) || options.side_code == kZC || options.side_code == kZY) {
    Put(row, {{IsOnFace(options) ? kDepth : kLevelRadius, level}, {kU, u}, {kV, v}});
  }
}

void AddContourElement(ShapeRows& rows, const Record& record, const Options& options) {
  if (!record.IsLine() && !record.IsArc()) return;
  const auto [level, from_u, from_v, u, v, radius] = record.First<6>();
  const std::string_view arc = record.kind == RecordKind::kRightArc ? "RECHTS" : "LINKS";
  Row& row = rows.Add({{kFigure, record.IsLine() ? "LINIE" : arc}});
  if (WantsXY(options)) MarkAsXY(row, kU, kV);
  Put(row, {{kU, u}, {kV, v}, {kArcRadius, record.IsArc() ? radius : ""}});
}

}  // namespace

// Only a milled contour gets a copy of the block for each chain.
Block MergeResult(const Hook& hook, const Block& block, const Results& results) {
  const Options& options = hook.options;
  const std::string& side = options.side_code;
  const int unit = LastUnit(block, kUnits).code;
  const ShapeRule& rule = *FindRule(kShapes, unit, side);
  const std::vector<Record>& records = results.records;

  ShapeRows rows(records.empty() ? block : WithPosC(block, records.front(), side), rule.row_code);
  TurningRows turning(rows, rule.shape);
  for (const Record& record : records) {
    turning.Add(record);
    if (rule.shape == Shape::kPoints) AddPoint(rows, record, options);
    if (rule.shape != Shape::kMilledContour) continue;

    if (record.starts_chain) {
      if (!rows.empty() && !milling::KeepsIslands(unit)) rows.Repeat(WithPosC(block, record, side));
      AddContourStart(rows, record, options);
    }
    AddContourElement(rows, record, options);
  }
  return std::move(rows).Finish();
}

}  // namespace zol::matrix_t
