// Every text that a hook shows, and the Mazatrol words that it writes into rows.

#pragma once

#include <string>

#include "common/language.h"

namespace zol {

enum class Text {
  kBlockTitle = 1,
  kIndexOutput,
  kHorizontal,
  kVariaxis,
  kNewCycle,
  kLoadCycle,
  kEditCycle,
  kManage,
  kRequestNotWritten,
  kWrongFormat,
  kLibraryMissing,     // path
  kEntryPointMissing,  // path
  kChooseMacro,
  kCaptureFailed = 16,
  kResultNotWritten,
  kRequestMissing,
  kPickOrigin,
  kPickPoints,
  kTiltedTwice,
  kChainContours,
  kChainNotClosed,
  kEnterSplineStep,
  kStep,
  kTargetPathTitle,
  kFolderMissing,  // machine list, folder
  kInputTitle,
  kResultTitle,
  kSaveAndEnd,
  kSaveAndGoOn,
  kDiscardAndGoOn,
  kDiscardAndEnd,
  kResultMissing,
  kMillMacroFilter,
  kManagerTitle,
  kMacroList,
  kMacroContent,
  kSelectedMacros,
  kTakeOver,
  kDeleteMacro,
  kDeleteAll,
  kPreview,
  kMerge,
  kEditor,
  kClose,
  kUp,
  kDown,
  kConventional,
  kTransitions,
  kXYOutput,
  kLatheMacroFilter,
  kOffsetY,
  kAngleC,

  kFileNotWritten = 57,  // path
  kFileNotRead,          // path
  kBadProgramName,
  kHeadUnitMissing,
  kEndUnitMissing,
  kIndexUnitMissing,
  kNumberExpected,
  kEditorNotStarted,  // path

  // The names of the units. Each of these begins a run in the order of the unit codes.
  kPointUnitNames = 71,
  kLineUnitNames = 83,
  kChamferUnitNames = 88,
  kFaceUnitNames = 92,
  kRouName = 105,
  kBarUnitNames = 110,
  kDrillingUnitNames = 121,
  kKrsName = 124,
  kMillingUnitNames = 125,
};

// The entry so many places further on in a run.
constexpr Text operator+(Text first, int places) {
  return static_cast<Text>(static_cast<int>(first) + places);
}

enum class UnitWord {
  kShort = 73,
  kPoint,
  kLine = 83,
  kClockwise,
  kCounterClockwise,
};

using TextTable = Texts<Text>;
using UnitWordTable = Texts<UnitWord>;

// How much of the language library one hook loads.
struct TextLimits {
  int last_text = 0;
  int last_unit_name = 0;
  TextRange unit_words;
};

// Loads the language of the settings over what the tables hold, then fills their gaps in German.
void LoadLanguageTexts(const Settings& settings, const TextLimits& limits, TextTable& texts,
                       UnitWordTable& words);

std::string GermanDefault(Text entry);

}  // namespace zol
