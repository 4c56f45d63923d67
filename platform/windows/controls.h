#pragma once

#include <memory>
#include <type_traits>

#include "platform/dialog.h"
#include "platform/windows/canvas_window.h"
#include "platform/windows/win32.h"

namespace zol {

std::string TextOf(HWND window);
void UpdateText(HWND window, const std::string& text);

// Keeps a control's window in line with its model. It must outlive the window.
class ControlWindow {
 public:
  // Only a canvas calls `on_gesture`.
  ControlWindow(HWND window, const ControlTemplate& layout, CanvasWindow::Listener on_gesture);

  // Touches only what differs, so that carets and scroll positions stay.
  void Update(const Control& control);

 private:
  struct FreeBitmap {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
  };

  void UpdateImage(const std::optional<Bitmap>& image);

  HWND window_;
  std::vector<std::string> rows_;
  std::optional<Bitmap> image_;
  std::unique_ptr<std::remove_pointer_t<HBITMAP>, FreeBitmap> bitmap_;
  std::unique_ptr<CanvasWindow> canvas_;
};

}  // namespace zol
