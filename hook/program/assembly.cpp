#include "hook/program/assembly.h"

#include <algorithm>

namespace zol {
namespace {

constexpr size_t kUnitNumberColumns = 3;

// A number of four digits takes the blank column behind the field, so the row keeps its length.
std::string Renumbered(std::string line, int unit_number) {
  std::string number = std::to_string(unit_number);
  number.resize(std::max(number.size(), kUnitNumberColumns), ' ');
  return line.replace(0, number.size(), number);
}

// In a macro a unit is a header row, the unit row and further rows, up to a separator row.
void AppendMacro(const Lines& macro, int& unit_number, Lines& program) {
  constexpr int kUnitRow = 2;
  int rows_of_unit = 0;
  for (const std::string& line : macro) {
    if (line.starts_with("----")) {
      if (rows_of_unit < kUnitRow) continue;
      program.push_back(line);
      rows_of_unit = 0;
    } else if (!line.starts_with(kPlainCode) && !line.starts_with(kEndRow)) {
      program.push_back(++rows_of_unit == kUnitRow ? Renumbered(line, ++unit_number) : line);
    }
  }
}

bool HasUnitRow(const Lines& lines, const UnitSet& units) {
  // Above these, every unit set has only tool rows and shape rows.
  static constexpr UnitRange kUnitCodes{0x01, 0xA0};
  return std::ranges::any_of(lines, [&](const std::string& line) {
    const std::string code = SplitRow(line).code;
    return code.ends_with("00") && kUnitCodes.Contains(UnitCode(code)) && !units.TemplateStop(code);
  });
}

}  // namespace

bool HoldsUnit(const Lines& template_lines, const UnitSet& units) {
  return HasUnitRow(ReadTemplateRows(template_lines, units), units);
}

bool IsWholeMacro(const Lines& macro, const UnitSet& units) {
  const auto is_end_row = [](const std::string& line) { return line.starts_with(kEndRow); };
  return BeginsWithRow(macro) && HasUnitRow(macro, units) &&
         (std::ranges::any_of(macro, is_end_row) || SplitRow(macro.back()) == SeparatorRow());
}

Lines AssembleProgram(const ProgramSources& sources, const UnitSet& units) {
  Lines program = ReadTemplateRows(sources.head_template, units);
  int unit_number = 0;
  for (const Lines& macro : sources.macros) AppendMacro(macro, unit_number, program);

  for (const std::string& line : ReadTemplateRows(sources.end_template, units)) {
    if (line.starts_with('-')) continue;
    const bool unit_row = line.ends_with(units.EndUnit.row_code);
    program.push_back(unit_row ? Renumbered(line, ++unit_number) : line);
  }
  return program;
}

}  // namespace zol
