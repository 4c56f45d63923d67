#pragma once

#include "blocks/unit_library.h"
#include "platform/dialog.h"

namespace zol {

// The unit dialog: a button for each unit, which writes that unit's template and closes it.
class DLG_Bausteine : public CDialog {
 public:
  DLG_Bausteine(UnitLibrary& library, bool special_units_enabled);

 private:
  void OnInitDialog() override;
  void OnUnitButton(const UnitButton& button);

  UnitLibrary& library_;
  const bool SpecialUnitsEnabled;
};

}  // namespace zol
