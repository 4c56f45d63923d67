// The names of the units, and the other captions of the unit dialog. The hooks propose the same
// names for macros.

#pragma once

#include <span>

#include "common/language.h"

namespace zol {

// A caption's text ID is this much more than its number.
inline constexpr int kCaptionIds = 1300;

enum class Caption {
  kEnde = 3,
  kUProg,
  kKonven,
  kMCode,
  kMms,
  kEinhEnde = 9,
  kBohren = 11,
  kAnsenken,
  kRSenken,
  kReiben,
  kGewBoh,
  kRAusboh,
  kKrsFras,
  kSgewBoh,
  kABohT1,
  kABohS1,
  kABohT2,
  kABohS2,
  kLinieMt,
  kLinieRe,
  kLinieLi,
  kLinieAu,
  kLinieIn,
  kFaseRe,
  kFaseLi,
  kFaseAu,
  kFaseIn,
  kFlach,
  kPlan,
  kErhoehung,
  kTasche,
  kTasErh,
  kTasVert,
  kNuten,
  kTitle,
  kSpecialGroup,
  kPointGroup,
  kContourGroup,
  kFaceGroup,
  kBarGroup,
  kRou,
  kWksM,
  kTrs,
  kSep,
  kWkzM,
  kWelle,
  kKopie,
  kFase,
  kSchnitt,
  kGewinde,
  kEinstich,
  kTBoh,
  kTGbo,
  kMes,
  kMnl,
  kFnl,
  kFbr,
  kFgh,
  kBrs,
  kKrs,
  kFet,
  kLmt,
  kRct,
  kLnk,
};

std::span<const GermanText<Caption>> GermanCaptions();

}  // namespace zol
