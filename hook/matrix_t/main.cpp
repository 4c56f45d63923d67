// The selections of the Matrix T. They run in the lathes' frame, on the lathes' geometry.

#include <array>

#include "hook/lathe/driven_tools.h"
#include "hook/lathe/turning.h"
#include "hook/matrix_t/matrix_t.h"

namespace zol::matrix_t {
namespace {

using enum Picking;
using enum Value;

// clang-format off
constexpr std::array kPoint     = {kFromU, kFromV, kLevel};
constexpr std::array kPointZY   = {kFromU, kFromV, kLevel, kAngle};
constexpr std::array kContour   = {kLevel, kFromU, kFromV, kToU, kToV, kRadius};
constexpr std::array kContourZY = {kLevel, kFromU, kFromV, kToU, kToV, kRadius, kAngle};

constexpr Selection kTable[] = {
    {"DREHEN", 1, "drehen", 490, kContours, WriteTurningContours},
    {"FAS",    2, "fas",   1209, kPoints,   WritePointPairs},
    {"SCH",    3, "sch",   1298, kPoints,   WriteFacingPairs},
    {"GEW",    4, "gew",   1572, kLines,    WriteThreads},
    {"EST",    5, "est",   1387, kPoints,   WritePointPairs},
    {"T.BOH",  6, "tbo",   1476, kPoints,   WriteDrillingPairs},
    {"PT-XC", 11, "pt_xc", 1679, kPoints,   InOrder<WriteFacePoints, kPoint>},
    {"KT-XC", 12, "kt_xc", 1860, kContours, InOrder<WriteFaceContours, kContour>},
    {"PT-ZC", 13, "pt_zc", 2611, kPoints,   WriteCylinderPoints, Text::kOffsetY},
    {"KT-ZC", 14, "kt_zc", 2828, kContours, InOrder<WriteCylinderContours, kContour>},
    {"PT-ZY", 21, "pt_zy", 3125, kPoints,   InOrder<WriteYAxisHoles, kPointZY>, Text::kAngleC},
    {"KT-ZY", 22, "kt_zy", 3273, kContours, InOrder<WriteYAxisContours, kContourZY>},
};
// clang-format on

}  // namespace

constinit const std::span<const Selection> kSelections = kTable;

}  // namespace zol::matrix_t
