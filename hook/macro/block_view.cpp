#include "hook/macro/block_view.h"

#include "hook/program/manager_dialog.h"

namespace zol {

BlockView::BlockView(Hook& hook, int template_id, std::vector<ControlTemplate> controls)
    : HookDialog({template_id, "Baustein", 574, 300, kFixedFont, std::move(controls)}, hook.texts),
      hook_(hook) {
  On(kManageButton, Event::kClick, [this] { DLG_Verwalten(hook_).DoModal(); });
}

ControlTemplate BlockView::RowList() {
  return {kRowList, ControlKind::kListBox, "", {7, 7, 560, 218}};
}

ControlTemplate BlockView::CodeList(int height) {
  return {kCodeList, ControlKind::kListBox, "", {510, 230, 50, height}, kHidden};
}

void BlockView::SetBlock(Block block) {
  block_ = std::move(block);
  std::vector<std::string> codes;
  for (const Row& row : block_) codes.push_back(row.code);
  Item(kRowList).SetRows(RowTexts(block_));
  Item(kCodeList).SetRows(std::move(codes));
}

}  // namespace zol
