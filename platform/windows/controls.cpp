#include "platform/windows/controls.h"

#include "platform/windows/lists.h"
#include "platform/windows/wide.h"

namespace zol {
namespace {

HBITMAP MakeBitmap(const Bitmap& image) {
  constexpr int kSide = 16;
  constexpr DWORD kBlack = 0x000000;
  constexpr DWORD kWhite = 0xFFFFFF;
  std::vector<DWORD> pixels;
  for (const uint16_t row : image.rows) {
    for (int bit = kSide - 1; bit >= 0; --bit) pixels.push_back(row >> bit & 1 ? kBlack : kWhite);
  }
  return CreateBitmap(kSide, kSide, /*planes*/ 1, /*bits*/ 32, pixels.data());
}

}  // namespace

std::string TextOf(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return FromWide(text);
}

void UpdateText(HWND window, const std::string& text) {
  if (TextOf(window) != text) SetWindowTextW(window, ToWide(text).c_str());
}

ControlWindow::ControlWindow(HWND window, const ControlTemplate& layout,
                             CanvasWindow::Listener on_gesture)
    : window_(window) {
  if (layout.kind == ControlKind::kCanvas) {
    canvas_ = std::make_unique<CanvasWindow>(window, layout.rect, std::move(on_gesture));
  }
}

void ControlWindow::Update(const Control& control) {
  UpdateText(window_, control.text);
  switch (control.layout.kind) {
    case ControlKind::kButton:
      UpdateImage(control.image);
      break;
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton:
      if (Button_GetCheck(window_) != control.checked) Button_SetCheck(window_, control.checked);
      break;
    case ControlKind::kListBox:
      UpdateListBox(window_, rows_, control);
      break;
    case ControlKind::kListView:
      UpdateListView(window_, rows_, control);
      break;
    case ControlKind::kCanvas:
      canvas_->Show(control.picture);
      break;
    default:
      break;
  }
  if (rows_ != control.rows) rows_ = control.rows;

  // Last, because filling a list makes it visible.
  const DWORD style = GetWindowStyle(window_);
  if (((style & WS_DISABLED) == 0) != control.enabled) EnableWindow(window_, control.enabled);
  if (((style & WS_VISIBLE) != 0) != control.visible) {
    ShowWindow(window_, control.visible ? SW_SHOWNA : SW_HIDE);
  }
}

void ControlWindow::UpdateImage(const std::optional<Bitmap>& image) {
  if (image == image_) return;
  image_ = image;
  const HBITMAP bitmap = image ? MakeBitmap(*image) : nullptr;
  SendMessageW(window_, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
  bitmap_.reset(bitmap);
}

}  // namespace zol
