// What a lathe's profile is put together from.

#pragma once

#include <span>

#include "hook/capture/selection.h"
#include "hook/core/control_profile.h"

namespace zol {

// For every lathe.
extern const MachineKind kLathe;
inline constexpr std::string_view kLatheProgramEditor = R"(C:\ZOL\Edit\ZolProgEditT.exe)";

// The side codes of the turning units.
inline constexpr std::string_view kOutside = "AUS";
inline constexpr std::string_view kInside = "INN";
inline constexpr std::string_view kFace = "PLA";

// The T32 unit set, which the 640T has too.
namespace t32 {

enum Code {
  kRou = 0x02,
  kEnde = 0x05,
  kWel = 0x10,
  kKop,
  kFas,
  kSch,
  kGew,
  kEst,
  kBoh,
  kGbo,
  kMnl,
  kFbr = 0x20,
  kFgh,
  kBrs,
  kFet,
  kLmt,
  kRct,
  kLnk,
  kFnl,
  kKrs,
};

inline constexpr UnitRange kDrillingUnits{kFbr, kBrs};
inline constexpr UnitRange kContourUnits{kLmt, kLnk};

extern const UnitSet kUnits;
extern const std::span<const Selection> kSelections;
int RunBlockDialog(Hook& hook);
Block MergeResult(const Hook& hook, const Block& block, const Results& results);

}  // namespace t32
}  // namespace zol
