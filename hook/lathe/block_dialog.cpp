#include "hook/lathe/block_dialog.h"

#include "hook/macro/block_dialog.h"

namespace zol {
namespace {

constexpr int kConventionalBox = 1004;  // no unit offers it
constexpr int kTransitionsBox = 1005;
constexpr int kXYOutputBox = 1006;

constexpr ControlTemplate kBoxes[] = {
    {kConventionalBox, ControlKind::kCheckBox, "konventionell", {15, 235, 68, 10}, kHidden},
    {kTransitionsBox, ControlKind::kCheckBox, "Übergänge", {15, 250, 52, 10}, kHidden},
    {kXYOutputBox, ControlKind::kCheckBox, "XY Ausgabe", {15, 265, 56, 10}, kHidden},
};

class LatheBlockDialog : public DLG_BauLaden {
 public:
  LatheBlockDialog(Hook& hook, std::span<const OptionRule> rules)
      : DLG_BauLaden(hook, kBoxes), rules_(rules) {
    for (const ControlTemplate& box : kBoxes) On(box.id, Event::kClick, [this] { TakeOptions(); });
  }

 private:
  void OnInitDialog() override {
    DLG_BauLaden::OnInitDialog();
    SetCaptions({{kConventionalBox, Text::kConventional},
                 {kTransitionsBox, Text::kTransitions},
                 {kXYOutputBox, Text::kXYOutput}});
    TakeOptions();
  }

  void OnUnitLoaded(const Unit& unit) override {
    const OptionRule* rule = FindRule(rules_, unit.code, unit.side);
    if (rule == nullptr) return;
    Item(kTransitionsBox).visible = rule->box == OptionBox::kTransitions;
    Item(kXYOutputBox).visible = rule->box == OptionBox::kXYOutput;
    TakeOptions();
  }

  // A box keeps its mark while it is hidden. XYOutput may then stay on, since only the units that
  // show its box go by it.
  void TakeOptions() {
    Options& options = hook().options;
    options.Conventional = Item(kConventionalBox).checked;
    options.Transitions = Item(kTransitionsBox).checked && Item(kTransitionsBox).visible;
    options.XYOutput = Item(kXYOutputBox).checked;
  }

  std::span<const OptionRule> rules_;
};

}  // namespace

int RunLatheBlockDialog(Hook& hook, std::span<const OptionRule> rules) {
  return LatheBlockDialog(hook, rules).DoModal();
}

}  // namespace zol
