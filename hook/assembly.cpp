#include "hook/assembly.h"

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

}  // namespace

bool HoldsUnit(const Lines& template_lines, const UnitSet& units) {
  return std::ranges::any_of(SplitRows(ReadTemplateRows(template_lines, units)),
                             [](const Row& row) { return UnitCode(row.code) != 0; });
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
