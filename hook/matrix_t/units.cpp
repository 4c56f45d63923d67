#include "hook/lathe/block_dialog.h"
#include "hook/matrix_t/matrix_t.h"

namespace zol::matrix_t {
namespace {

using namespace milling;

constexpr GeometryUnits kGeometryUnits[] = {
    {kRou, {10, 4}}, {kAllUnits, {17, 7}},  // the bar units lie in this range too
};

// clang-format off
constexpr RequestRule kRequests[] = {
    {kRou,                kAnySide, "DREHEN"},
    {{kWelle, kKopieren}, kAnySide, "DREHEN"},
    {kFase,               kAnySide, "FAS"},
    {kSchnitt,            kAnySide, "SCH"},
    {kGewinde,            kAnySide, "GEW"},
    {kEst,                kAnySide, "EST"},
    {{kTBohren, kTGbo},   kAnySide, "T.BOH"},
    {kPointUnits,   kXC, "PT-XC"}, {kPointUnits,   kXY, "PT-XC"},
    {kPointUnits,   kZC, "PT-ZC"}, {kPointUnits,   kZY, "PT-ZY"},
    {kLineUnits,    kXC, "KT-XC"}, {kLineUnits,    kXY, "KT-XC"},
    {kLineUnits,    kZC, "KT-ZC"}, {kLineUnits,    kZY, "KT-ZY"},
    {kChamferUnits, kXC, "KT-XC"}, {kChamferUnits, kXY, "KT-XC"},
    {kChamferUnits, kZC, "KT-ZC"}, {kChamferUnits, kZY, "KT-ZY"},
    {kFaceUnits,    kXC, "KT-XC"}, {kFaceUnits,    kXY, "KT-XC"},
    {kFaceUnits,    kZC, "KT-ZC"}, {kFaceUnits,    kZY, "KT-ZY"},
};

constexpr OptionRule kOptions[] = {
    {kWelle,        kOutside, OptionBox::kTransitions},
    {kPointUnits,   kXC,      OptionBox::kXYOutput},
    {kPointUnits,   kXY,      OptionBox::kXYOutput},
    {kContourUnits, kXC,      OptionBox::kXYOutput},
    {kContourUnits, kXY,      OptionBox::kXYOutput},
    {kBarUnits,     kAnySide, OptionBox::kNone},
    {kPointUnits,   kAnySide, OptionBox::kNone},
    {kContourUnits, kAnySide, OptionBox::kNone},
};

constexpr MacroNameRule kMacroNames[] = {
    {kRou,          Text::kRouName},
    {kBarUnits,     Text::kBarUnitNames},
    {kPointUnits,   Text::kPointUnitNames},
    {kLineUnits,    Text::kLineUnitNames},
    {kChamferUnits, Text::kChamferUnitNames},
    {kFaceUnits,    Text::kFaceUnitNames},
};
// clang-format on

// The codes of the tool rows lie between the two ranges.
bool IsShapeRow(std::string_view row_code) {
  constexpr UnitRange kTurningShapes{0xA1, 0xAD};
  constexpr UnitRange kOtherShapes{0xB8, 0xCB};
  const int code = UnitCode(row_code);
  return kTurningShapes.Contains(code) || kOtherShapes.Contains(code);
}

}  // namespace

constinit const UnitSet kUnits = {
    .Units = kGeometryUnits,
    .Requests = kRequests,
    .MacroNames = kMacroNames,
    .EndUnit = {kEnde, "0400"},
    .TemplateStop = IsShapeRow,
};

int RunBlockDialog(Hook& hook) { return RunLatheBlockDialog(hook, kOptions); }

}  // namespace zol::matrix_t
