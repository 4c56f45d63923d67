#include "hook/mill/block_dialog.h"
#include "hook/mill/mill.h"

namespace zol {

extern constinit const ControlProfile kProfileM32 = {
    .ControlName = "M32",
    .ControlFolder = R"(C:\ZOL\M32)",
    .MacroFolder = R"(C:\ZOL\M32\)",
    .DefaultTarget = R"(C:\ZOL\47123.M3M)",
    .MachineListFile = R"(c:\zol\chook.m32)",
    .TargetExtension = ".m3m",
    .UnitsLibrary = R"(C:\ZOL\Edit\ZolUnitsM32.dll)",
    .EditorLibrary = {R"(C:\ZOL\Edit\ZolEditM32.dll)", "EditM32Rove"},
    .EncoderLibrary = {R"(C:\ZOL\Edit\ZolEncM32.dll)", "BinM32Start"},
    .FormatChoice = true,
    .ProgramEditor = {kMillProgramEditor, R"(C:\ZOL\TMP\TMP.M32)"},
    .SelectionPrefix = "M32_select_",
    .UpDownBitmaps = {23001, 23000},
    .CodeLists = {9, 9},
    .TextRanges = {.last_text = 48, .last_unit_name = 98, .unit_words = {1, 134, 12000}},
    .Kind = kMill,
    .Units = mill::kUnits,
    .Selections = mill::kSelections,
    .RunBlockDialog = [](Hook& hook) { return MillBlockDialog(hook).DoModal(); },
    .Merge = mill::MergeWith<mill::FillForOneAxis>,
};

}  // namespace zol
