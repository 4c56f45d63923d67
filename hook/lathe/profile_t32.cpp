#include "hook/lathe/lathe.h"

namespace zol {

extern constinit const ControlProfile kProfileT32 = {
    .ControlName = "T32",
    .ControlFolder = R"(C:\ZOL\T32)",
    .MacroFolder = R"(C:\ZOL\T32\)",
    .DefaultTarget = R"(C:\ZOL\4711.T3M)",
    .MachineListFile = R"(c:\zol\chook.t32)",
    .TargetExtension = ".t3m",
    .UnitsLibrary = R"(C:\ZOL\Edit\ZolUnitsT32.dll)",
    .EditorLibrary = {R"(C:\ZOL\Edit\ZolEditT32.dll)", "EditT32Rove"},
    .EncoderLibrary = {R"(C:\ZOL\Edit\ZolEncT32.dll)", "BinT32Start"},
    .FormatChoice = true,
    .ProgramEditor = {kLatheProgramEditor, R"(C:\ZOL\TMP\TMP.T32)"},
    .SelectionPrefix = "T32_select_",
    .UpDownBitmaps = {7001, 7000},
    .TextRanges = {.last_text = 54, .last_unit_name = 128},
    .Kind = kLathe,
    .Units = t32::kUnits,
    .Selections = t32::kSelections,
    .RunBlockDialog = t32::RunBlockDialog,
    .Merge = t32::MergeResult,
};

}  // namespace zol
