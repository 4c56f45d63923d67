#pragma once

#include <vector>

#include "hook/core/hook.h"
#include "hook/core/hook_dialog.h"

namespace zol {

// The frame of the building-block dialog and the result dialog: a block in two lists, of which
// the one with the row codes is hidden, and the button "Verwalten".
class BlockView : public HookDialog {
 protected:
  static constexpr int kRowList = 19000;
  static constexpr int kCodeList = 19001;
  static constexpr int kManageButton = 19025;

  BlockView(Hook& hook, int template_id, std::vector<ControlTemplate> controls);

  // For the templates of the two dialogs.
  static ControlTemplate RowList();
  static ControlTemplate CodeList(int height);

  Hook& hook() { return hook_; }
  const Block& block() const { return block_; }
  void SetBlock(Block block);

 private:
  Hook& hook_;
  Block block_;
};

}  // namespace zol
