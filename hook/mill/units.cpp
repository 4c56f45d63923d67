#include "hook/core/milling_units.h"
#include "hook/mill/mill.h"

namespace zol::mill {
namespace {

using namespace milling;

constexpr int kEnde = 0x04;

constexpr GeometryUnits kGeometryUnits[] = {{kAllUnits, {}}};

// "LINIE2" takes closed contours only.
// clang-format off
constexpr RequestRule kRequests[] = {
    {kPointUnits,          kAnySide, "PUNKTE"},
    {{kLinieMt, kLinieLi}, kAnySide, "LINIE1"},
    {{kLinieAu, kLinieIn}, kAnySide, "LINIE2"},
    {{kFaseRe, kFaseLi},   kAnySide, "LINIE1"},
    {{kFaseAu, kFaseIn},   kAnySide, "LINIE2"},
    {{kFlach, kTasVert},   kAnySide, "LINIE2"},
    {kNuten,               kAnySide, "LINIE1"},
};
// clang-format on

constexpr MacroNameRule kMacroNames[] = {
    {kPointUnits, Text::kPointUnitNames},
    {kLineUnits, Text::kLineUnitNames},
    {kChamferUnits, Text::kChamferUnitNames},
    {kFaceUnits, Text::kFaceUnitNames},
};

bool IsShapeRow(std::string_view row_code) {
  return row_code == "C000" || row_code == "C100" || row_code == "C200";
}

}  // namespace

constinit const UnitSet kUnits = {
    .Units = kGeometryUnits,
    .Requests = kRequests,
    .MacroNames = kMacroNames,
    .EndUnit = {kEnde, "0400"},
    .TemplateStop = IsShapeRow,
};

}  // namespace zol::mill
