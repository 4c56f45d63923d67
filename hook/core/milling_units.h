// The milling units, which have the same codes on the mills and on the Matrix T.

#pragma once

#include "hook/core/unit_set.h"

namespace zol::milling {

enum Code {
  kBohren = 0x20,
  kABohS2 = 0x2B,
  kLinieMt = 0x40,
  kLinieRe,
  kLinieLi,
  kLinieAu,
  kLinieIn,
  kFaseRe = 0x50,
  kFaseLi,
  kFaseAu,
  kFaseIn,
  kFlach = 0x60,
  kPlan,
  kErhoehung,
  kTasche,
  kTasErh,
  kTasVert,
  kNuten,
};

inline constexpr UnitRange kPointUnits{kBohren, kABohS2};
inline constexpr UnitRange kLineUnits{kLinieMt, kLinieIn};
inline constexpr UnitRange kChamferUnits{kFaseRe, kFaseIn};
inline constexpr UnitRange kFaceUnits{kFlach, kNuten};

// These two take in the unused codes between the groups.
inline constexpr UnitRange kContourUnits{kLinieMt, kNuten};
inline constexpr UnitRange kAllUnits{kBohren, kNuten};

// Whether the unit takes an outline and its islands together. For the others each chain is a
// unit of its own.
constexpr bool KeepsIslands(int code) {
  return code == kErhoehung || code == kTasErh || code == kTasVert;
}

}  // namespace zol::milling
