#include "platform/windows/dialog_window.h"

#include "platform/windows/native_template.h"

namespace zol {

void DialogWindow::Run(HWND owner) {
  const std::vector<WORD> layout = NativeTemplate(dialog_.layout());
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                          reinterpret_cast<const DLGTEMPLATE*>(layout.data()), owner, Procedure,
                          reinterpret_cast<LPARAM>(this));
}

void DialogWindow::Update() {
  const HWND focus = GetFocus();
  updating_ = true;
  UpdateText(window_, dialog_.title());
  for (size_t i = 0; i < controls_.size(); ++i) controls_[i].Update(dialog_.controls()[i]);
  updating_ = false;

  // Not to the next control: that may be a button which a second Enter must not press.
  if (IsChild(window_, focus) && !(IsWindowEnabled(focus) && IsWindowVisible(focus))) {
    FocusFirstControl();
  }
}

INT_PTR CALLBACK DialogWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lparam);
    reinterpret_cast<DialogWindow*>(lparam)->Attach(window);
    return FALSE;  // the focus has been set
  }
  auto* self = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(window, DWLP_USER));
  if (self == nullptr || self->updating_ || self->dialog_.ended()) return FALSE;

  if (message == WM_COMMAND) {
    self->OnCommand(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
  }
  if (message == WM_NOTIFY) self->OnNotify(*reinterpret_cast<const NMHDR*>(lparam));
  if (message == WM_MOUSEWHEEL) self->OnWheel(wparam, lparam);
  return message == WM_COMMAND;
}

void DialogWindow::Attach(HWND window) {
  window_ = window;
  // Not by ID, which some controls lack.
  HWND child = GetWindow(window, GW_CHILD);
  for (const ControlTemplate& control : dialog_.layout().controls) {
    controls_.emplace_back(child, control, [this, id = control.id](const Gesture& gesture) {
      Act([&] { dialog_.Point(id, gesture); });
    });
    child = GetWindow(child, GW_HWNDNEXT);
  }
  Update();
  FocusFirstControl();
}

void DialogWindow::OnCommand(int id, int notification, HWND sender) {
  const Control* control = dialog_.FindControl(id);
  if (control == nullptr) {
    if (id == kOk || id == kCancel) Act([&] { dialog_.Click(id); });
    return;
  }
  if (!control->visible || !control->enabled) return;

  switch (control->layout.kind) {
    case ControlKind::kButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton:
      if (notification == BN_CLICKED) Act([&] { dialog_.Click(id); });
      break;
    case ControlKind::kEdit:
      if (notification == EN_CHANGE) Act([&] { dialog_.Type(id, TextOf(sender)); });
      break;
    case ControlKind::kListBox: {
      const int row = ListBox_GetCurSel(sender);
      if (notification == LBN_SELCHANGE) Act([&] { dialog_.Select(id, row); });
      if (notification == LBN_DBLCLK && row != kNoRow) Act([&] { dialog_.Open(id, row); });
      break;
    }
    default:
      break;
  }
}

void DialogWindow::OnNotify(const NMHDR& header) {
  const int id = static_cast<int>(header.idFrom);
  const Control* control = dialog_.FindControl(id);
  if (control == nullptr || control->layout.kind != ControlKind::kListView) return;

  // All three notifications start with these fields.
  const auto& item = reinterpret_cast<const NMLISTVIEW&>(header);
  const bool newly_selected =
      header.code == LVN_ITEMCHANGED && (item.uNewState & ~item.uOldState & LVIS_SELECTED) != 0;
  if (newly_selected || header.code == NM_CLICK) Act([&] { dialog_.Select(id, item.iItem); });
  if (header.code == NM_DBLCLK && item.iItem != kNoRow) Act([&] { dialog_.Open(id, item.iItem); });
}

// The wheel reports to the control with the focus, but is meant for a canvas under the pointer.
void DialogWindow::OnWheel(WPARAM wparam, LPARAM lparam) {
  const HWND under = WindowFromPoint({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
  const Control* control =
      IsChild(window_, under) ? dialog_.FindControl(GetDlgCtrlID(under)) : nullptr;
  if (control != nullptr && control->layout.kind == ControlKind::kCanvas) {
    SendMessageW(under, WM_MOUSEWHEEL, wparam, lparam);
  }
}

void DialogWindow::Act(const std::function<void()>& action) {
  action();
  if (dialog_.ended()) {
    EndDialog(window_, 0);
  } else {
    Update();
  }
}

void DialogWindow::FocusFirstControl() {
  const HWND first = GetNextDlgTabItem(window_, nullptr, FALSE);
  SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
}

}  // namespace zol
