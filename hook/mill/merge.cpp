#include "common/companions.h"
#include "hook/core/launchers.h"
#include "hook/core/milling_units.h"
#include "hook/macro/shape_rows.h"
#include "hook/mill/mill.h"
#include "platform/files.h"
#include "platform/front_end.h"

namespace zol::mill {
namespace {

// The columns of the point table. The fields of hole patterns get "*", the last three "0".
constexpr size_t kPointFigure = 8;
constexpr size_t kPointZ = 17;
constexpr size_t kPointX = 26;
constexpr size_t kPointY = 35;
constexpr size_t kPatternFields[] = {44, 53, 62, 71, 80, 89, 98};
constexpr size_t kSwitchFields[] = {107, 116, 125};

// The columns of the contour table.
constexpr size_t kStartMark = 0;
constexpr size_t kFigure = 7;
constexpr size_t kX = 17;
constexpr size_t kY = 27;
constexpr size_t kArcRadius = 37;

// An index unit is a separator, a header and the data row.
constexpr size_t kIndexUnitRows = 3;
constexpr size_t kIndexDataRow = 2;

void AddPoint(ShapeRows& rows, const Record& record, const UnitWordTable& words) {
  const auto [x, y, z] = record.First<3>();
  Row& row =
      rows.Add({{kPointFigure, words[UnitWord::kPoint]}, {kPointZ, z}, {kPointX, x}, {kPointY, y}});
  for (const size_t column : kPatternFields) Put(row, column, "*");
  for (const size_t column : kSwitchFields) Put(row, column, "0");
}

void AddContourElement(ShapeRows& rows, const Record& record, const UnitWordTable& words) {
  const auto [from_x, from_y, from_z, x, y, z, radius] = record.First<7>();
  if (record.starts_chain) {
    rows.Add({{kStartMark, "S"}, {kFigure, words[UnitWord::kLine]}, {kX, from_x}, {kY, from_y}});
  }
  if (record.IsLine()) rows.Add({{kFigure, words[UnitWord::kLine]}, {kX, x}, {kY, y}});
  if (record.IsArc()) {
    const bool clockwise = record.kind == RecordKind::kRightArc;
    const UnitWord word = clockwise ? UnitWord::kClockwise : UnitWord::kCounterClockwise;
    rows.Add({{kFigure, words[word]}, {kX, x}, {kY, y}, {kArcRadius, radius}});
  }
}

Block WithShapeRows(const Block& block, std::span<const Record> records,
                    const UnitWordTable& words) {
  const int unit = LastUnit(block, kUnits).code;
  const bool points = milling::kPointUnits.Contains(unit);
  ShapeRows rows(block, points ? "C000" : "C200");
  for (const Record& record : records) {
    if (points) AddPoint(rows, record, words);
    if (!milling::kContourUnits.Contains(unit)) continue;
    if (record.starts_chain && !rows.empty() && !milling::KeepsIslands(unit)) rows.Repeat(block);
    AddContourElement(rows, record, words);
  }
  return std::move(rows).Finish();
}

std::optional<Block> FetchIndexUnit(const Hook& hook) {
  if (!RunBaustein(hook, kIndexUnitMode)) return std::nullopt;
  const auto lines = ReadLines(hook.profile.Kind.TemplateFile);
  if (!lines || lines->size() < kIndexUnitRows || (*lines)[kIndexDataRow].size() < kRowColumns) {
    return std::nullopt;
  }
  return SplitRows(std::span(*lines).first(kIndexUnitRows));
}

// A reloaded macro may begin with an index unit of its own, whose angle would govern the cut.
Block WithoutIndexUnit(Block block, const Block& index_unit) {
  if (block.size() >= kIndexUnitRows &&
      block[kIndexDataRow].code == index_unit[kIndexDataRow].code) {
    block.erase(block.begin(), block.begin() + kIndexUnitRows);
  }
  return block;
}

}  // namespace

void FillForOneAxis(Row& row, const IndexAngles& angles, const Hook& hook) {
  Put(row, {{kIndexAngleColumn, angles.rotation},
            {kIndexDirectionColumn, hook.words[UnitWord::kShort]}});
}

Block MergeMillResult(const Hook& hook, const Block& block, const Results& results,
                      FillIndexRow* fill) {
  if (results.index && !results.records.empty()) {
    if (auto index_unit = FetchIndexUnit(hook)) {
      fill((*index_unit)[kIndexDataRow], *results.index, hook);
      Block merged =
          WithShapeRows(WithoutIndexUnit(block, *index_unit), results.records, hook.words);
      merged.insert(merged.begin(), index_unit->begin(), index_unit->end());
      return merged;
    }
    ShowMessage(hook.texts[Text::kIndexUnitMissing]);
  }
  return WithShapeRows(block, results.records, hook.words);
}

}  // namespace zol::mill
