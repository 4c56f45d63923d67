#include "hook/lathe/lathe.h"

namespace zol {

extern constinit const ControlProfile kProfileT64 = {
    .ControlName = "640_T",
    .ControlFolder = R"(C:\ZOL\640_T)",
    .MacroFolder = R"(C:\ZOL\640_T\)",
    .DefaultTarget = R"(C:\ZOL\47123.T6M)",
    .MachineListFile = R"(c:\zol\chook.t64)",
    .TargetExtension = ".t6m",
    .UnitsLibrary = R"(C:\ZOL\Edit\ZolUnitsT64.dll)",
    .EditorLibrary = {R"(C:\ZOL\Edit\ZolEditT64.dll)", "Edit640Rove"},
    .EncoderLibrary = {R"(C:\ZOL\Edit\ZolEncT64.dll)", "Bin640TStart"},
    .ProgramEditor = {kLatheProgramEditor, R"(C:\ZOL\TMP\TMP.T64)"},
    .SelectionPrefix = "T64_select_",
    .UpDownBitmaps = {7001, 7000},
    .TextRanges = {.last_text = 54, .last_unit_name = 128},
    .Kind = kLathe,
    .Units = t32::kUnits,
    .Selections = t32::kSelections,
    .RunBlockDialog = t32::RunBlockDialog,
    .Merge = t32::MergeResult,
};

}  // namespace zol
