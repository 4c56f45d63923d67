// The table that makes a building-block library of the frame: a control's unit templates, and
// their buttons in the unit dialog.

#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/captions.h"

namespace zol {

struct TemplateRow {
  std::string_view code;
  std::string_view text;  // from column 0, without the blanks at its end
};

// Where a template has separator rows. Nothing comes before a program's head, or after its end.
enum class Separators { kAround, kBefore, kAfter };

struct UnitTemplate {
  std::span<const TemplateRow> rows;
  Separators separators = Separators::kAround;
};

// The special units take no geometry, so only the program editor offers them.
enum class Offered { kAlways, kInEditor };

struct UnitButton {
  int id = 0;
  Caption caption{};
  UnitTemplate unit;
  Offered offered = Offered::kAlways;
  int shift = 0;  // to the right of its place in the grid, in dialog units
};

// One row of the dialog.
struct ButtonGroup {
  int label_id = 0;
  Caption label{};
  std::span<const UnitButton> buttons;
};

struct UnitCatalog {
  std::string_view template_file;
  UnitTemplate material_unit;
  UnitTemplate end_unit;
  int end_mode = 0;
  std::optional<UnitTemplate> index_unit;  // mills only
  Caption last_caption{};                  // the last that is loaded from the language library
  std::span<const ButtonGroup> groups;
};

// Each library defines this once.
extern const UnitCatalog kUnitCatalog;

}  // namespace zol
