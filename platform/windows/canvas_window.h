#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/canvas.h"
#include "platform/dialog_template.h"
#include "platform/windows/win32.h"

namespace zol {

// Turns a static control into a canvas. It must outlive the window.
class CanvasWindow {
 public:
  using Listener = std::function<void(const Gesture&)>;

  CanvasWindow(HWND window, Rect layout, Listener listener);
  CanvasWindow(const CanvasWindow&) = delete;
  CanvasWindow& operator=(const CanvasWindow&) = delete;

  void Show(std::shared_ptr<const Picture> picture);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self);
  // False for a message that is left to the static control.
  bool Handle(UINT message, WPARAM wparam, POINT pixel);
  void Move(POINT pixel);
  void Paint() const;
  void Draw(HDC context, const Layer& layer) const;

  Place PlaceOf(POINT pixel) const;
  POINT PixelOf(Place place) const;

  HWND window_;
  Listener listener_;
  RECT area_{};
  double pixels_per_unit_ = 1;
  std::shared_ptr<const Picture> picture_;
  std::optional<POINT> held_at_;  // while a mouse button is down
  bool dragging_ = false;
};

}  // namespace zol
