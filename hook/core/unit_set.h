// What a control's unit codes mean to the hook.

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/block_text.h"
#include "hook/core/texts.h"

namespace zol {

// One unit code, or all from `first` to `last`.
struct UnitRange {
  constexpr UnitRange(int code) : first(code), last(code) {}
  constexpr UnitRange(int first_code, int last_code) : first(first_code), last(last_code) {}

  constexpr bool Contains(int code) const { return code >= first && code <= last; }

  int first;
  int last;
};

// A table that ends with this has a rule for every unit, and for a block without one.
inline constexpr UnitRange kAnyUnit{0x00, 0xFF};

// The first rule whose `units` hold `code`, or null.
template <typename Rules>
constexpr auto FindRule(const Rules& rules, int code) -> decltype(std::data(rules)) {
  for (const auto& rule : rules) {
    if (rule.units.Contains(code)) return &rule;
  }
  return nullptr;
}

// The same among the rules whose `side` is this side code, or kAnySide.
inline constexpr std::string_view kAnySide;

template <typename Rules>
constexpr auto FindRule(const Rules& rules, int code, std::string_view side)
    -> decltype(std::data(rules)) {
  for (const auto& rule : rules) {
    if (rule.units.Contains(code) && (rule.side == kAnySide || rule.side == side)) return &rule;
  }
  return nullptr;
}

// Units that may carry geometry.
struct GeometryUnits {
  UnitRange units;
  Field side_field;  // where their unit row holds the side code, if they have one
};

struct RequestRule {
  UnitRange units;
  std::string_view side;
  std::string_view keyword;
};

struct MacroNameRule {
  UnitRange units;
  Text first_name;
};

struct EndUnitRule {
  int mode = 0;  // for BauRove
  std::string_view row_code;
};

struct UnitSet {
  std::span<const GeometryUnits> Units;
  std::span<const RequestRule> Requests;
  std::span<const MacroNameRule> MacroNames;
  EndUnitRule EndUnit;
  // Whether this is the code of a shape row, before which the taking of template rows stops.
  bool (*TemplateStop)(std::string_view row_code);
};

struct Unit {
  int code = 0;  // 0 for none
  std::string side;
};

// Nothing unless `row` is the unit row of a unit that may carry geometry.
std::optional<Unit> UnitOf(const Row& row, const UnitSet& set);

// The place of the last such row. Its unit is the one that gets the block's geometry.
std::optional<size_t> LastUnitRow(const Block& block, const UnitSet& set);
Unit LastUnit(const Block& block, const UnitSet& set);

// Empty if no selection serves the unit.
std::string_view RequestKeyword(const Unit& unit, const UnitSet& set);

// The lines of a template or macro before its first shape row, without end rows.
std::vector<std::string> ReadTemplateRows(std::span<const std::string> lines, const UnitSet& set);

}  // namespace zol
