// The frame in which every lathe selection runs, and the selections of the T32 unit set.

#include <array>

#include "common/companions.h"
#include "hook/capture/chaining.h"
#include "hook/capture/input_dialog.h"
#include "hook/lathe/driven_tools.h"
#include "hook/lathe/lathe.h"
#include "hook/lathe/turning.h"

namespace zol {
namespace {

CaptureBuffer RunLatheSelection(const Hook& hook, const Selection& selection) {
  Picked picked{hook.options};
  if (selection.input_label) {
    const auto input = AskForNumber(hook.texts, *selection.input_label);
    if (!input) return {};
    picked.input = *input;
  }
  const Chaining chaining(hook, selection);
  picked.chains = chaining.TakeChains();

  CaptureBuffer buffer;
  selection.write(picked, buffer);
  return buffer;
}

using enum Picking;
using enum Value;

// clang-format off
constexpr std::array kPointXC   = {kFromU, kFromV, kLevel};
constexpr std::array kPointXY   = {kFromU, kFromV, kLevel, kZero};
constexpr std::array kPointZY   = {kLevel, kAngle, kFromU, kFromV};
constexpr std::array kContourXC = {kFromU, kFromV, kLevel, kToU, kToV, kRadius};
constexpr std::array kContourXY = {kFromU, kFromV, kLevel, kToU, kToV, kRadius, kZero};
constexpr std::array kContourZC = {kLevel, kFromV, kFromU, kToV, kToU, kRadius};
constexpr std::array kContourZY = {kLevel, kAngle, kFromU, kFromV, kToU, kToV, kRadius};

// No unit of this set requests the last four.
constexpr Selection kTable[] = {
    {"DREHEN",  1, "drehen",  521, kContours, WriteTurningContours},
    {"FAS",     2, "fas",    1241, kPoints,   WritePointPairs},
    {"SCH",     3, "sch",    1331, kPoints,   WriteFacingPairs},
    {"GEW",     4, "gew",    1517, kLines,    WriteThreads},
    {"EST",     5, "est",    1421, kPoints,   WritePointPairs},
    {"TBO",     6, "tbo",    1623, kPoints,   WriteDrillingPairs},
    {"PT-XC",  11, "pt_xc",  1715, kPoints,   InOrder<WriteFacePoints, kPointXC>},
    {"KT-XC",  12, "kt_xc",  1897, kContours, InOrder<WriteFaceContours, kContourXC>},
    {"PT-ZC",  13, "pt_zc",  2649, kPoints,   WriteCylinderPoints, Text::kOffsetY},
    {"KT-ZC",  14, "kt_zc",  2859, kContours, InOrder<WriteCylinderContours, kContourZC>},
    {"FET-XC", 15, "fet_xc", 3153, kLines,    WriteFaceSlots},
    {"FET-ZC", 16, "fet_zc", 3305, kLines,    WriteCylinderSlots, Text::kOffsetY, /*host_flag=*/0},
    {"PT-XY",  21, "pt_xy",  3448, kPoints,   InOrder<WriteFacePoints, kPointXY>},
    {"KT-XY",  22, "kt_xy",  3630, kContours, InOrder<WriteFaceContours, kContourXY>},
    {"PT-ZY",  23, "pt_zy",  4382, kPoints,   InOrder<WriteYAxisPoints, kPointZY>, Text::kAngleC},
    {"KT-ZY",  24, "kt_zy",  4514, kContours, InOrder<WriteYAxisContours, kContourZY>},
};
// clang-format on

}  // namespace

constinit const std::span<const Selection> t32::kSelections = kTable;

constinit const MachineKind kLathe = {
    .ExchangeExtension = "tba",
    .RequestFile = R"(C:\ZOL\TMP\Anfrage.tba)",
    .BlockBufferFile = R"(c:\zol\tmp\chook.tba)",
    .TemplateFile = kLatheTemplateFile,
    .DefaultMacroFile = "ZOL.tba",
    .MacroFilter = Text::kLatheMacroFilter,
    .RunSelection = RunLatheSelection,
};

}  // namespace zol
