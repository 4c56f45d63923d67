#include "platform/windows/native_template.h"

#include "platform/windows/wide.h"

namespace zol {
namespace {

struct WindowClass {
  const wchar_t* name;
  DWORD style;
  DWORD extended_style = 0;
};

WindowClass ClassOf(const ControlTemplate& control) {
  const auto where = [&](ControlStyle ours, DWORD theirs) {
    return (control.style & ours) != 0 ? theirs : 0;
  };
  switch (control.kind) {
    case ControlKind::kButton:
      return {WC_BUTTON, WS_TABSTOP | where(kDefaultButton, BS_DEFPUSHBUTTON)};
    case ControlKind::kCheckBox:
      return {WC_BUTTON, WS_TABSTOP | BS_AUTOCHECKBOX};
    case ControlKind::kRadioButton:
      return {WC_BUTTON, BS_AUTORADIOBUTTON | where(kGroupStart, WS_GROUP | WS_TABSTOP)};
    case ControlKind::kGroupBox:
      return {WC_BUTTON, BS_GROUPBOX | where(kCentred, BS_CENTER)};
    case ControlKind::kEdit:
      return {WC_EDIT, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::kListBox:
      return {WC_LISTBOX, WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
              WS_EX_CLIENTEDGE};
    case ControlKind::kListView:
      return {WC_LISTVIEW,
              WS_TABSTOP | LVS_LIST | LVS_ALIGNLEFT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
              WS_EX_CLIENTEDGE};
    case ControlKind::kCanvas:
      return {WC_STATIC, WS_TABSTOP | SS_NOTIFY, WS_EX_CLIENTEDGE};
    case ControlKind::kStatic:
      break;
  }
  return {WC_STATIC, SS_NOPREFIX};
}

struct Writer {
  void Words(std::initializer_list<int> values) {
    for (const int value : values) words.push_back(static_cast<WORD>(value));
  }

  void Longs(std::initializer_list<DWORD> values) {
    for (const DWORD value : values) Words({LOWORD(value), HIWORD(value)});
  }

  void Text(std::wstring_view text) {
    words.insert(words.end(), text.begin(), text.end());
    words.push_back(0);
  }

  void AlignToLong() { words.resize(words.size() + words.size() % 2); }

  std::vector<WORD> words;
};

}  // namespace

std::vector<WORD> NativeTemplate(const DialogTemplate& layout) {
  constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT |
                                 DS_CENTER | DS_SETFOREGROUND;
  Writer out;
  out.Words({/*version*/ 1, /*extended*/ 0xFFFF});
  out.Longs({/*help*/ 0, /*extended style*/ 0, kDialogStyle});
  out.Words({static_cast<int>(layout.controls.size()), 0, 0, layout.width, layout.height});
  out.Words({/*menu*/ 0, /*class*/ 0, /*caption*/ 0});
  out.Words({layout.font.points, FW_NORMAL, MAKEWORD(/*italic*/ FALSE, DEFAULT_CHARSET)});
  out.Text(ToWide(layout.font.face));

  bool after_radio = false;
  for (const ControlTemplate& control : layout.controls) {
    WindowClass window = ClassOf(control);
    // The arrow keys must not lead out of a group of radio buttons.
    const bool radio = control.kind == ControlKind::kRadioButton;
    if (radio != after_radio || &control == layout.controls.data()) window.style |= WS_GROUP;
    after_radio = radio;

    out.AlignToLong();
    out.Longs({/*help*/ 0, window.extended_style, WS_CHILD | WS_VISIBLE | window.style});
    out.Words({control.rect.x, control.rect.y, control.rect.width, control.rect.height});
    out.Longs({static_cast<DWORD>(control.id)});
    out.Text(window.name);
    out.Words({/*text*/ 0, /*creation data*/ 0});
  }
  return out.words;
}

}  // namespace zol
