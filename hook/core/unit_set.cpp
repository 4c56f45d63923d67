#include "hook/core/unit_set.h"

namespace zol {

std::optional<Unit> UnitOf(const Row& row, const UnitSet& set) {
  const int code = UnitCode(row.code);
  const GeometryUnits* rule = FindRule(set.Units, code);
  if (rule == nullptr) return std::nullopt;
  return Unit{code, ReadField(row, rule->side_field)};
}

std::optional<size_t> LastUnitRow(const Block& block, const UnitSet& set) {
  for (size_t place = block.size(); place-- > 0;) {
    if (UnitOf(block[place], set)) return place;
  }
  return std::nullopt;
}

Unit LastUnit(const Block& block, const UnitSet& set) {
  const auto place = LastUnitRow(block, set);
  return place ? *UnitOf(block[*place], set) : Unit{};
}

std::string_view RequestKeyword(const Unit& unit, const UnitSet& set) {
  const RequestRule* rule = FindRule(set.Requests, unit.code, unit.side);
  return rule != nullptr ? rule->keyword : "";
}

std::vector<std::string> ReadTemplateRows(std::span<const std::string> lines, const UnitSet& set) {
  std::vector<std::string> rows;
  for (const std::string& line : lines) {
    if (line.starts_with(kEndRow)) continue;
    if (set.TemplateStop(SplitRow(line).code)) break;
    rows.push_back(line);
  }
  return rows;
}

}  // namespace zol
