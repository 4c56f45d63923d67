#include "blocks/unit_dialog.h"

namespace zol {
namespace {

// The grid, in dialog units.
constexpr int kMargin = 15;
constexpr int kGroupHeight = 45;
constexpr int kButtonPitch = 55;

// The captions are filled in when the dialog opens.
DialogTemplate Layout(std::span<const ButtonGroup> groups) {
  const int height = static_cast<int>(groups.size()) * kGroupHeight + 20;
  DialogTemplate layout{30000, "Zyklen", 685, height, kShellFont};
  layout.controls.push_back(
      {kCancel, ControlKind::kButton, "Cancel", {628, height - 21, 50, 14}, kDefaultButton});

  int y = kMargin;
  for (const ButtonGroup& group : groups) {
    layout.controls.push_back({group.label_id, ControlKind::kStatic, "", {kMargin, y, 70, 10}});
    int x = kMargin;
    for (const UnitButton& button : group.buttons) {
      layout.controls.push_back(
          {button.id, ControlKind::kButton, "", {x + button.shift, y + 15, 50, 14}});
      x += kButtonPitch;
    }
    y += kGroupHeight;
  }
  return layout;
}

}  // namespace

DLG_Bausteine::DLG_Bausteine(UnitLibrary& library, bool special_units_enabled)
    : CDialog(Layout(library.catalog().groups)),
      library_(library),
      SpecialUnitsEnabled(special_units_enabled) {
  for (const ButtonGroup& group : library.catalog().groups) {
    for (const UnitButton& button : group.buttons) {
      On(button.id, Event::kClick, [this, &button] { OnUnitButton(button); });
    }
  }
}

void DLG_Bausteine::OnInitDialog() {
  CDialog::OnInitDialog();
  const CaptionTable& captions = library_.captions();
  SetTitle(captions[Caption::kTitle]);
  for (const ButtonGroup& group : library_.catalog().groups) {
    Item(group.label_id).text = captions[group.label];
    for (const UnitButton& button : group.buttons) {
      Item(button.id).text = captions[button.caption];
      Item(button.id).enabled = SpecialUnitsEnabled || button.offered == Offered::kAlways;
    }
  }
}

void DLG_Bausteine::OnUnitButton(const UnitButton& button) {
  library_.WriteUnitTemplate(button.unit);
  OnOK();
}

}  // namespace zol
