// In the place of the maker's unit editors: a row's columns can be typed over, nothing more.

#include "common/block_text.h"
#include "platform/dialog.h"

namespace zol {
namespace {

constexpr int kRowList = 100;
constexpr int kRowEdit = 101;

DialogTemplate Layout() {
  using enum ControlKind;
  return {.caption = "Unit editor (stand-in)",
          .width = 574,
          .height = 200,
          .controls = {
              {kRowList, kListBox, "", {7, 7, 560, 130}},
              {kNoId,
               kStatic,
               "Choose a row and change it here. Keep the values in their columns.",
               {7, 143, 560, 10}},
              {kRowEdit, kEdit, "", {7, 155, 560, 14}, kDisabled},
              {kOk, kButton, "OK", {232, 179, 50, 14}, kDefaultButton},
              {kCancel, kButton, "Cancel", {292, 179, 50, 14}},
          }};
}

class UnitEditor : public CDialog {
 public:
  explicit UnitEditor(Block block) : CDialog(Layout()), block_(std::move(block)) {
    Item(kRowList).SetRows(RowTexts(block_));
    On(kRowList, Event::kSelect, [this] { OnRowChosen(); });
    On(kRowEdit, Event::kChange, [this] { OnRowTyped(); });
  }

  const Block& block() const { return block_; }

 private:
  void OnRowChosen() {
    const std::string text = Item(kRowList).SelectedRow();
    Item(kRowEdit).text = text.substr(0, text.find_last_not_of(' ') + 1);
    Item(kRowEdit).enabled = Item(kRowList).selection != kNoRow;
  }

  void OnRowTyped() {
    Control& list = Item(kRowList);
    Row& row = block_[list.selection];
    row = MakeRow(Item(kRowEdit).text, row.code);
    list.rows[list.selection] = row.text;
  }

  Block block_;
};

}  // namespace

extern "C" std::string ZOL_ENTRY(std::string block_text) {
  UnitEditor editor(SplitBlock(block_text));
  return editor.DoModal() == kOk ? JoinBlock(editor.block()) : block_text;
}

}  // namespace zol
