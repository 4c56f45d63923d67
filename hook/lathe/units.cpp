#include "hook/lathe/block_dialog.h"
#include "hook/lathe/lathe.h"

namespace zol::t32 {
namespace {

constexpr Field kSideField{10, 4};

// The two manual units, MNL and FNL, take no geometry.
constexpr GeometryUnits kGeometryUnits[] = {
    {kRou, kSideField},
    {{kWel, kGbo}, kSideField},
    {{kMnl + 1, kLnk}, kSideField},
    {kKrs, kSideField},
};

// clang-format off
constexpr RequestRule kRequests[] = {
    {kRou,           kAnySide, "DREHEN"},
    {{kWel, kKop},   kAnySide, "DREHEN"},
    {kFas,           kAnySide, "FAS"},
    {kSch,           kAnySide, "SCH"},
    {kGew,           kAnySide, "GEW"},
    {kEst,           kAnySide, "EST"},
    {{kBoh, kGbo},   kAnySide, "TBO"},
    {kDrillingUnits, kFace,    "PT-XC"},
    {kDrillingUnits, kOutside, "PT-ZC"},
    {kKrs,           kFace,    "PT-XC"},
    {kKrs,           kOutside, "PT-ZC"},
    {kFet,           kFace,    "FET-XC"},
    {kFet,           kOutside, "FET-ZC"},
    {kContourUnits,  kFace,    "KT-XC"},
    {kContourUnits,  kOutside, "KT-ZC"},
};

constexpr OptionRule kOptions[] = {
    {kWel,           kOutside, OptionBox::kTransitions},
    {kDrillingUnits, kFace,    OptionBox::kXYOutput},
    {kContourUnits,  kFace,    OptionBox::kXYOutput},
    {kKrs,           kFace,    OptionBox::kXYOutput},
    {kRou,           kAnySide, OptionBox::kNone},
    {{kWel, kGbo},   kAnySide, OptionBox::kNone},
    {{kFbr, kLnk},   kAnySide, OptionBox::kNone},
    {kKrs,           kAnySide, OptionBox::kNone},
};

constexpr MacroNameRule kMacroNames[] = {
    {kRou,           Text::kRouName},
    {{kWel, kGbo},   Text::kBarUnitNames},
    {kDrillingUnits, Text::kDrillingUnitNames},
    {{kFet, kLnk},   Text::kMillingUnitNames},
    {kKrs,           Text::kKrsName},
};
// clang-format on

bool IsShapeRow(std::string_view row_code) { return UnitCode(row_code) > kKrs; }

}  // namespace

constinit const UnitSet kUnits = {
    .Units = kGeometryUnits,
    .Requests = kRequests,
    .MacroNames = kMacroNames,
    .EndUnit = {kEnde, "0500"},
    .TemplateStop = IsShapeRow,
};

int RunBlockDialog(Hook& hook) { return RunLatheBlockDialog(hook, kOptions); }

}  // namespace zol::t32
