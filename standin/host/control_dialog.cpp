#include "standin/host/control_dialog.h"

#include "platform/dialog.h"

namespace zol {
namespace {

constexpr int kFirstButton = 100;

DialogTemplate Layout() {
  using enum ControlKind;
  DialogTemplate layout{.caption = "ZolHost", .width = 190, .height = 98, .font = kShellFont};
  layout.controls.push_back({kNoId, kGroupBox, "Control of the machine", {7, 7, 115, 84}});
  int row = 0;
  for (const MachineControl& control : kMachineControls) {
    layout.controls.push_back({kFirstButton + row,
                               kRadioButton,
                               control.name,
                               {16, 21 + 13 * row, 95, 10},
                               row == 0 ? kGroupStart : 0U});
    ++row;
  }
  layout.controls.push_back({kOk, kButton, "OK", {133, 11, 50, 14}, kDefaultButton});
  layout.controls.push_back({kCancel, kButton, "Cancel", {133, 29, 50, 14}});
  return layout;
}

class ControlDialog final : public CDialog {
 public:
  ControlDialog() : CDialog(Layout()) {}

  int choice = 0;

 private:
  void DoDataExchange(CDataExchange& exchange) override {
    DDX_Radio(exchange, kFirstButton, choice);
  }
};

}  // namespace

const MachineControl* AskForControl() {
  ControlDialog dialog;
  return dialog.DoModal() == kOk ? &kMachineControls[dialog.choice] : nullptr;
}

}  // namespace zol
