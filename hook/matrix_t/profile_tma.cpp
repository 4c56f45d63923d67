#include "hook/matrix_t/matrix_t.h"

namespace zol {

extern constinit const ControlProfile kProfileTMA = {
    .ControlName = "Matrix_T",
    .ControlFolder = R"(C:\ZOL\Matrix_T)",
    .MacroFolder = R"(C:\ZOL\MATRIX_T\)",
    .DefaultTarget = R"(C:\ZOL\47123.PBF)",
    .MachineListFile = R"(c:\zol\chook.tma)",
    .TargetExtension = ".pbf",
    .UnitsLibrary = R"(C:\ZOL\Edit\ZolUnitsTMA.dll)",
    .EditorLibrary = {R"(C:\ZOL\Edit\ZolEditTMA.dll)", "EditMatrixRove"},
    .EncoderLibrary = {R"(C:\ZOL\Edit\ZolEncTMA.dll)", "BinMatrixTStart"},
    .ProgramEditor = {kLatheProgramEditor, R"(C:\ZOL\TMP\TMP.TMA)"},
    .SelectionPrefix = "TMA_select_",
    .UpDownBitmaps = {19006, 19005},
    .TextRanges = {.last_text = 54, .last_unit_name = 117},
    .MainResult = 0,
    .Kind = kLathe,
    .Units = matrix_t::kUnits,
    .Selections = matrix_t::kSelections,
    .RunBlockDialog = matrix_t::RunBlockDialog,
    .Merge = matrix_t::MergeResult,
};

}  // namespace zol
