// The Smart M is a mill on which the user also says what kind of machine does the indexing: HCN,
// whose table turns, or VRX, whose table turns and tilts.

#include "hook/macro/shape_rows.h"
#include "hook/mill/block_dialog.h"
#include "hook/mill/mill.h"

namespace zol {
namespace {

constexpr int kHcnButton = 19003;
constexpr int kVrxButton = 19004;

constexpr ControlTemplate kMachineTypeControls[] = {
    {kNoId, ControlKind::kGroupBox, "", {120, 240, 80, 40}},
    {kHcnButton, ControlKind::kRadioButton, "HCN", {130, 250, 60, 10}, kGroupStart | kDisabled},
    {kVrxButton, ControlKind::kRadioButton, "VRX", {130, 265, 60, 10}, kDisabled},
};

class SmartMBlockDialog : public MillBlockDialog {
 public:
  explicit SmartMBlockDialog(Hook& hook) : MillBlockDialog(hook, kMachineTypeControls) {
    On(kHcnButton, Event::kClick, [this] { OnRadioHCN(); });
    On(kVrxButton, Event::kClick, [this] { OnRadioVRX(); });
  }

 private:
  void OnInitDialog() override {
    MillBlockDialog::OnInitDialog();
    SetCaptions({{kHcnButton, Text::kHorizontal}, {kVrxButton, Text::kVariaxis}});
    Click(kHcnButton);
  }

  void OnIndexAus() override {
    MillBlockDialog::OnIndexAus();
    Item(kHcnButton).enabled = Item(kVrxButton).enabled = hook().options.IndexOutput;
  }

  void OnRadioHCN() { hook().options.IndexMachineType = IndexMachine::kHcn; }
  void OnRadioVRX() { hook().options.IndexMachineType = IndexMachine::kVrx; }
};

void FillForMachineType(Row& row, const IndexAngles& angles, const Hook& hook) {
  constexpr size_t kAngleCColumn = 53;
  constexpr size_t kAngleAColumn = 65;
  constexpr std::string_view kUnused = "*           ";
  if (hook.options.IndexMachineType == IndexMachine::kHcn) {
    Put(row, {{kAngleCColumn, kUnused}, {kAngleAColumn, kUnused}});
    mill::FillForOneAxis(row, angles, hook);
  } else {
    Put(row, {{kAngleCColumn, angles.rotation},
              {kAngleAColumn, angles.tilt},
              {mill::kIndexAngleColumn, kUnused},
              {mill::kIndexDirectionColumn, kUnused}});
  }
}

}  // namespace

extern constinit const ControlProfile kProfileMSM = {
    .ControlName = "Smart_M",
    .ControlFolder = R"(C:\ZOL\Smart_M)",
    .MacroFolder = R"(C:\ZOL\SMART_M\)",
    .DefaultTarget = R"(C:\ZOL\47123.PBH)",
    .MachineListFile = R"(c:\zol\chook.msm)",
    .TargetExtension = ".pbh",
    .UnitsLibrary = R"(C:\ZOL\Edit\ZolUnitsMSM.dll)",
    .EditorLibrary = {R"(C:\ZOL\Edit\ZolEditMSM.dll)", "EditSmartRove"},
    .EncoderLibrary = {R"(C:\ZOL\Edit\ZolEncMSM.dll)", "BinSmartMStart"},
    .ProgramEditor = {kMillProgramEditor, R"(C:\ZOL\TMP\TMP.MSM)"},
    .SelectionPrefix = "MSM_select_",
    .UpDownBitmaps = {19006, 19005},
    .CodeLists = {11, 11},
    .TextRanges = {.last_text = 48, .last_unit_name = 98, .unit_words = {1, 134, 16000}},
    .Kind = kMill,
    .Units = mill::kUnits,
    .Selections = mill::kSelections,
    .RunBlockDialog = [](Hook& hook) { return SmartMBlockDialog(hook).DoModal(); },
    .Merge = mill::MergeWith<FillForMachineType>,
};

}  // namespace zol
