#include "platform/windows/lists.h"

#include <algorithm>

#include "platform/windows/wide.h"

namespace zol {
namespace {

// Replaces only the rows between those that both lists start and end with.
template <typename Remove, typename Insert>
void ReplaceRows(const std::vector<std::string>& shown, const std::vector<std::string>& rows,
                 Remove remove, Insert insert) {
  const int first = static_cast<int>(std::ranges::mismatch(shown, rows).in1 - shown.begin());
  int old_end = static_cast<int>(shown.size());
  int new_end = static_cast<int>(rows.size());
  while (old_end > first && new_end > first && shown[old_end - 1] == rows[new_end - 1]) {
    --old_end;
    --new_end;
  }
  while (old_end > first) remove(--old_end);
  for (int row = first; row < new_end; ++row) insert(row, ToWide(rows[row]));
}

void Repaint(HWND list) {
  SetWindowRedraw(list, TRUE);
  RedrawWindow(list, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

// The system would cut long rows short.
void FitColumns(HWND list, const std::vector<std::string>& rows) {
  constexpr int kMargin = 24;
  int width = 0;
  for (const std::string& row : rows) {
    width = std::max(width, ListView_GetStringWidth(list, ToWide(row).c_str()));
  }
  ListView_SetColumnWidth(list, 0, width + kMargin);
}

}  // namespace

void UpdateListBox(HWND list, const std::vector<std::string>& shown, const Control& control) {
  if (shown != control.rows) {
    // A list of another length is a new one, and is read from its start.
    const int top = shown.size() == control.rows.size() ? ListBox_GetTopIndex(list) : 0;
    SetWindowRedraw(list, FALSE);
    ReplaceRows(
        shown, control.rows, [&](int row) { ListBox_DeleteString(list, row); },
        [&](int row, const std::wstring& text) { ListBox_InsertString(list, row, text.c_str()); });
    ListBox_SetTopIndex(list, top);
    Repaint(list);
  }
  if (ListBox_GetCurSel(list) != control.selection) ListBox_SetCurSel(list, control.selection);
}

void UpdateListView(HWND list, const std::vector<std::string>& shown, const Control& control) {
  if (shown != control.rows) {
    SetWindowRedraw(list, FALSE);
    ReplaceRows(
        shown, control.rows, [&](int row) { ListView_DeleteItem(list, row); },
        [&](int row, std::wstring text) {
          const LVITEMW item{.mask = LVIF_TEXT, .iItem = row, .pszText = text.data()};
          ListView_InsertItem(list, &item);
        });
    FitColumns(list, control.rows);
    Repaint(list);
  }
  if (ListView_GetNextItem(list, -1, LVNI_SELECTED) == control.selection) return;
  ListView_SetItemState(list, /*all*/ -1, 0, LVIS_SELECTED);
  if (control.selection == kNoRow) return;
  constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
  ListView_SetItemState(list, control.selection, kChosen, kChosen);
  ListView_EnsureVisible(list, control.selection, FALSE);
}

}  // namespace zol
