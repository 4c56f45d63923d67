#pragma once

#include <span>
#include <string_view>

#include "hook/core/hook.h"

namespace zol {

enum class OptionBox { kNone, kTransitions, kXYOutput };

// The one check box that is on offer once such a unit has been loaded. The first rule that fits
// counts; a unit without one leaves the boxes as they are.
struct OptionRule {
  UnitRange units;
  std::string_view side;
  OptionBox box;
};

// The building-block dialog with the check boxes of the lathes.
int RunLatheBlockDialog(Hook& hook, std::span<const OptionRule> rules);

}  // namespace zol
