#pragma once

#include <string>

#include "common/settings.h"
#include "hook/core/control_profile.h"
#include "hook/core/options.h"
#include "hook/core/texts.h"

namespace zol {

// The state that outlives a dialog. A hook library has one, for as long as the host keeps it
// loaded.
struct Hook {
  explicit Hook(const ControlProfile& control) : profile(control) {}

  const ControlProfile& profile;
  Settings settings;
  TextTable texts;
  UnitWordTable words;
  Options options;
  std::string selected_macro_path;  // last chosen in the macro manager
  std::string target_path{profile.DefaultTarget};
};

}  // namespace zol
