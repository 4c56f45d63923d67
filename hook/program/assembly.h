// A whole program from the lines of its templates and macros.

#pragma once

#include <string>
#include <vector>

#include "hook/core/unit_set.h"

namespace zol {

using Lines = std::vector<std::string>;

struct ProgramSources {
  Lines head_template;
  std::vector<Lines> macros;
  Lines end_template;
};

// Whether the template gives the program a unit, and not just headers, separators or nothing.
bool HoldsUnit(const Lines& template_lines, const UnitSet& units);

// Whether the lines begin as a macro does, hold a unit row, and are not cut short.
bool IsWholeMacro(const Lines& macro, const UnitSet& units);

// The head unit, the macros' units numbered from 1, and the end unit with the next number.
Lines AssembleProgram(const ProgramSources& sources, const UnitSet& units);

}  // namespace zol
