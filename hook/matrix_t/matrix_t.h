// The Matrix T unit set. Its milling units are those of the mills.

#pragma once

#include <span>

#include "hook/core/milling_units.h"
#include "hook/lathe/lathe.h"

namespace zol::matrix_t {

enum Code {
  kEnde = 0x04,
  kRou = 0x10,
  kWelle = 0x30,
  kKopieren,
  kFase,
  kSchnitt,
  kGewinde,
  kEst,
  kTBohren,
  kTGbo,
};

inline constexpr UnitRange kBarUnits{kWelle, kTGbo};

// The side codes of the milling units: the plane in which they work.
inline constexpr std::string_view kXC = "XC";
inline constexpr std::string_view kXY = "XY";
inline constexpr std::string_view kZC = "ZC";
inline constexpr std::string_view kZY = "ZY";

extern const UnitSet kUnits;
extern const std::span<const Selection> kSelections;
int RunBlockDialog(Hook& hook);
Block MergeResult(const Hook& hook, const Block& block, const Results& results);

}  // namespace zol::matrix_t
