#pragma once

#include <string>
#include <vector>

#include "common/settings.h"
#include "hook/core/hook.h"
#include "hook/core/hook_dialog.h"

namespace zol {

// The target-path dialog: the machine that a program is for, its name, and the form that it gets.
class DLG_DateiSchreiben : public HookDialog {
 public:
  enum Format { kMzk, kMad };

  explicit DLG_DateiSchreiben(const Hook& hook);

  // After kOk: a file in an existing folder, and its form if the profile has a FormatChoice.
  const std::string& result_path() const { return result_path_; }
  Format format_choice() const { return format_choice_ == kMad ? kMad : kMzk; }

 private:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& exchange) override;
  void OnMachineSelChange();
  void OnTargetPathOK();

  void ReadMachineList();
  std::string FindMachineFolder(const std::string& name) const;

  const Hook& hook_;
  std::vector<SectionEntry> machines_;  // name and folder
  std::string program_name_ = "4711";
  std::string folder_;
  std::string result_path_;
  int format_choice_ = kMzk;
};

}  // namespace zol
