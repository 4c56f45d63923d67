// All that sets one hook apart from the other four: its values and its rules.

#pragma once

#include <span>
#include <string_view>

#include "common/block_text.h"
#include "hook/core/texts.h"
#include "hook/core/unit_set.h"

namespace zol {

class CaptureBuffer;
struct Hook;
struct Results;
struct Selection;

// What all lathes share, and all mills.
struct MachineKind {
  std::string_view ExchangeExtension;
  std::string_view RequestFile;
  std::string_view BlockBufferFile;
  std::string_view TemplateFile;
  std::string_view DefaultMacroFile;
  Text MacroFilter;
  // Whether the message about a missing target folder follows the language, or is always German.
  bool TranslatesFolderMessage = false;
  // Reads what else the session goes by. May be null.
  void (*PrepareSession)(Hook& hook) = nullptr;
  // Asks the user for all that the selection needs, and runs it.
  CaptureBuffer (*RunSelection)(const Hook& hook, const Selection& selection);
};

struct EntryPoint {
  std::string_view library;
  std::string_view name;
};

struct ProgramEditorFiles {
  std::string_view program;
  std::string_view exchange_file;
};

struct BitmapIds {
  int up = 0;
  int down = 0;
};

// Of the hidden list of row codes, in dialog units.
struct CodeListHeights {
  int block_dialog = 11;
  int result_dialog = 9;
};

// The flag by which m_main lets the host free the hook.
inline constexpr int kUnloadHook = static_cast<int>(0x80000000U);

struct ControlProfile {
  std::string_view ControlName;
  std::string_view ControlFolder;
  std::string_view MacroFolder;
  std::string_view DefaultTarget;
  std::string_view MachineListFile;
  std::string_view TargetExtension;
  std::string_view UnitsLibrary;
  EntryPoint EditorLibrary;
  EntryPoint EncoderLibrary;
  bool FormatChoice = false;  // whether a program file is converted, to MZK or MAD
  ProgramEditorFiles ProgramEditor;
  std::string_view SelectionPrefix;
  BitmapIds UpDownBitmaps;
  CodeListHeights CodeLists;
  TextLimits TextRanges;
  int MainResult = kUnloadHook;

  const MachineKind& Kind;
  const UnitSet& Units;
  const std::span<const Selection>& Selections;
  // Runs the building-block dialog with this control's options; kOk or kCancel.
  int (*RunBlockDialog)(Hook& hook);
  // The confirmed block with the shape rows for the results, closed by a separator row.
  Block (*Merge)(const Hook& hook, const Block& block, const Results& results);
};

}  // namespace zol
