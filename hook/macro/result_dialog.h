#pragma once

#include <string>

#include "hook/macro/block_view.h"

namespace zol {

// The result dialog: the confirmed block with the shape rows of the capture, to save as a macro.
class DLG_ErgLaden : public BlockView {
 public:
  explicit DLG_ErgLaden(Hook& hook);

  // Whether the user wants to go on with another block.
  bool continue_flag() const { return continue_flag_; }

 private:
  static std::vector<ControlTemplate> Controls(const ControlProfile& profile);

  void OnInitDialog() override;
  void Close(bool go_on);

  Block ReadConfirmedBlock();
  Block WithResults(const Block& confirmed);

  // False if the user named a file and it could not be written. They have been told.
  bool SaveMacro();

  int unit_code_ = 0;
  bool continue_flag_ = false;
};

// The file name that is proposed for a macro of this unit.
std::string DefaultMacroName(const Hook& hook, int unit_code);

}  // namespace zol
