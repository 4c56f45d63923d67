// The layout of a dialog as data: the one source for the Win32 and the console front end.

#pragma once

#include <string_view>
#include <vector>

namespace zol {

// Control IDs with a fixed meaning. The first two are also the results of a modal run.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kNoId = -1;

enum class ControlKind {
  kButton,
  kCheckBox,
  kRadioButton,
  kEdit,
  kStatic,
  kGroupBox,
  kListBox,
  kListView,
  kCanvas,
};

// Bits that can be combined.
enum ControlStyle : unsigned {
  kHidden = 1 << 0,
  kDisabled = 1 << 1,
  kDefaultButton = 1 << 2,
  kGroupStart = 1 << 3,  // the first of a run of radio buttons that exclude each other
  kCentred = 1 << 4,     // the caption of a group box
};

// In dialog units.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct ControlTemplate {
  int id = kNoId;
  ControlKind kind = ControlKind::kStatic;
  std::string_view text;  // UTF-8, as it stands in the source
  Rect rect;
  unsigned style = 0;
};

struct Font {
  std::string_view face;
  int points = 0;
};

inline constexpr Font kFixedFont{"Fixedsys", 8};
inline constexpr Font kShellFont{"MS Shell Dlg", 8};

struct DialogTemplate {
  int id = 0;
  std::string_view caption;  // UTF-8
  int width = 0;
  int height = 0;
  Font font = kFixedFont;
  std::vector<ControlTemplate> controls;  // in tab order
};

}  // namespace zol
