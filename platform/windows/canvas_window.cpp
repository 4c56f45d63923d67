#include "platform/windows/canvas_window.h"

#include <algorithm>
#include <cmath>

namespace zol {

CanvasWindow::CanvasWindow(HWND window, Rect layout, Listener listener)
    : window_(window), listener_(std::move(listener)) {
  GetClientRect(window, &area_);
  pixels_per_unit_ = std::min(1.0 * area_.right / layout.width, 1.0 * area_.bottom / layout.height);
  SetWindowSubclass(window, Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

void CanvasWindow::Show(std::shared_ptr<const Picture> picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  InvalidateRect(window_, nullptr, FALSE);
}

LRESULT CALLBACK CanvasWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                         UINT_PTR id, DWORD_PTR self) {
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, Procedure, id);
  const POINT pixel = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  if (reinterpret_cast<CanvasWindow*>(self)->Handle(message, wparam, pixel)) return 0;
  return DefSubclassProc(window, message, wparam, lparam);
}

bool CanvasWindow::Handle(UINT message, WPARAM wparam, POINT pixel) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return true;
    case WM_ERASEBKGND:
    case WM_GETDLGCODE:
    case WM_UPDATEUISTATE:
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
      // With the focus here, Enter presses the default button and not the one last used.
      SendMessageW(GetParent(window_), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(window_), TRUE);
      SetCapture(window_);
      held_at_ = pixel;
      dragging_ = false;
      return true;
    case WM_MOUSEMOVE:
      if (held_at_) Move(pixel);
      return true;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP: {
      const auto clicked = message == WM_LBUTTONUP && !dragging_ ? held_at_ : std::nullopt;
      ReleaseCapture();
      if (clicked) listener_({.kind = Gesture::kClick, .at = PlaceOf(*clicked)});
      return true;
    }
    case WM_CAPTURECHANGED:
      held_at_.reset();
      return true;
    case WM_MOUSEWHEEL:
      ScreenToClient(window_, &pixel);
      listener_({.kind = Gesture::kWheel,
                 .at = PlaceOf(pixel),
                 .notches = 1.0 * GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA});
      return true;
    default:
      return false;
  }
}

void CanvasWindow::Move(POINT pixel) {
  // A hand that trembles still clicks.
  dragging_ = dragging_ || std::abs(pixel.x - held_at_->x) > GetSystemMetrics(SM_CXDRAG) ||
              std::abs(pixel.y - held_at_->y) > GetSystemMetrics(SM_CYDRAG);
  if (!dragging_) return;
  const Place from = PlaceOf(*held_at_);
  held_at_ = pixel;
  listener_({.kind = Gesture::kDrag, .at = PlaceOf(pixel), .from = from});
}

// Off the screen first, or a drag would flicker.
void CanvasWindow::Paint() const {
  PAINTSTRUCT paint;
  const HDC screen = BeginPaint(window_, &paint);
  const HDC context = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, area_.right, area_.bottom);
  SelectObject(context, bitmap);
  PatBlt(context, 0, 0, area_.right, area_.bottom, WHITENESS);
  if (picture_) {
    for (const Layer& layer : *picture_) Draw(context, layer);
  }
  BitBlt(screen, 0, 0, area_.right, area_.bottom, context, 0, 0, SRCCOPY);
  DeleteDC(context);
  DeleteObject(bitmap);
  EndPaint(window_, &paint);
}

void CanvasWindow::Draw(HDC context, const Layer& layer) const {
  const uint32_t rgb = layer.pen.colour;
  const HPEN pen =
      CreatePen(PS_SOLID, layer.pen.pixels, RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF));
  const HGDIOBJ earlier = SelectObject(context, pen);
  for (const Segment& segment : layer.segments) {
    const POINT ends[] = {PixelOf(segment.from), PixelOf(segment.to)};
    if (ends[0].x != ends[1].x || ends[0].y != ends[1].y) Polyline(context, ends, 2);
  }
  SelectObject(context, earlier);
  DeleteObject(pen);
}

Place CanvasWindow::PlaceOf(POINT pixel) const {
  return {(pixel.x - area_.right / 2.0) / pixels_per_unit_,
          (area_.bottom / 2.0 - pixel.y) / pixels_per_unit_};
}

POINT CanvasWindow::PixelOf(Place place) const {
  return {std::lround(area_.right / 2.0 + place.x * pixels_per_unit_),
          std::lround(area_.bottom / 2.0 - place.y * pixels_per_unit_)};
}

}  // namespace zol
