#include "hook/mill/block_dialog.h"

namespace zol {
namespace {

constexpr int kIndexBox = 19002;

std::vector<ControlTemplate> IndexBoxAnd(std::span<const ControlTemplate> further_controls) {
  std::vector<ControlTemplate> controls = {
      {kIndexBox, ControlKind::kCheckBox, "Index aus", {20, 250, 80, 10}}};
  for (const ControlTemplate& control : further_controls) controls.push_back(control);
  return controls;
}

}  // namespace

MillBlockDialog::MillBlockDialog(Hook& hook, std::span<const ControlTemplate> further_controls)
    : DLG_BauLaden(hook, IndexBoxAnd(further_controls)) {
  On(kIndexBox, Event::kClick, [this] { OnIndexAus(); });
}

void MillBlockDialog::OnInitDialog() {
  DLG_BauLaden::OnInitDialog();
  SetCaptions({{kIndexBox, Text::kIndexOutput}});
  hook().options.IndexOutput = false;
}

void MillBlockDialog::OnIndexAus() { hook().options.IndexOutput = Item(kIndexBox).checked; }

}  // namespace zol
