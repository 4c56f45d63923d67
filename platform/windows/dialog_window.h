#pragma once

#include <functional>
#include <vector>

#include "platform/dialog.h"
#include "platform/windows/controls.h"
#include "platform/windows/win32.h"

namespace zol {

// One modal run of a CDialog as a native window.
class DialogWindow {
 public:
  explicit DialogWindow(CDialog& dialog) : dialog_(dialog) {}

  // Returns once the dialog has ended, or at once if the system cannot make the window.
  void Run(HWND owner);

  // Brings the windows in line with the dialog.
  void Update();

  HWND window() const { return window_; }

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Attach(HWND window);
  void OnCommand(int id, int notification, HWND sender);
  void OnNotify(const NMHDR& header);
  void OnWheel(WPARAM wparam, LPARAM lparam);

  // Passes one of the user's actions on, and shows what has come of it.
  void Act(const std::function<void()>& action);
  void FocusFirstControl();

  CDialog& dialog_;
  HWND window_ = nullptr;
  std::vector<ControlWindow> controls_;  // in the order of the dialog's
  bool updating_ = false;                // controls report our own changes too
};

}  // namespace zol
