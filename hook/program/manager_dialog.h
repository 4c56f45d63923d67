#pragma once

#include <string>

#include "hook/core/hook.h"
#include "hook/core/hook_dialog.h"

namespace zol {

// The macro manager: the user picks saved macros, orders them and makes a program of them.
class DLG_Verwalten : public HookDialog {
 public:
  explicit DLG_Verwalten(Hook& hook);

 private:
  void OnInitDialog() override;

  // The list of all macros.
  void FillMacroList();
  void OnMacroSelChange();
  void ShowMacroContent(const std::string& path);
  void DeleteMacro();
  void DeleteAllMacros();
  void StartOver();

  // The selection, in the order of assembly.
  void TakeOverMacro();
  void RemoveFromSelection();
  void OnSelectionClick();
  void MoveUp() { Move(-1); }
  void MoveDown() { Move(+1); }
  void Move(int places);
  void SetSelection(std::vector<std::string> paths);

  Hook& hook_;
};

}  // namespace zol
