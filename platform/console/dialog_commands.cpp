#include "platform/console/dialog_commands.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/text.h"

namespace zol {
namespace {

using Kinds = std::initializer_list<ControlKind>;

std::string RightAligned(int number) {
  constexpr size_t kWidth = 5;
  const std::string digits = number == kNoId ? "" : std::to_string(number);
  return std::string(kWidth - std::min(kWidth, digits.size()), ' ') + digits;
}

std::string Face(const Control& control) {
  switch (control.layout.kind) {
    case ControlKind::kButton:
      return "[ " + control.text + " ]";
    case ControlKind::kCheckBox:
      return (control.checked ? "[x] " : "[ ] ") + control.text;
    case ControlKind::kRadioButton:
      return (control.checked ? "(o) " : "( ) ") + control.text;
    case ControlKind::kEdit:
      return "\"" + control.text + "\"";
    case ControlKind::kListBox:
    case ControlKind::kListView:
      return "list";
    default:
      return control.text;
  }
}

std::string Describe(const CDialog& dialog) {
  std::string text = "dialog: " + dialog.title() + "\n";
  for (const Control& control : dialog.controls()) {
    if (!control.visible) continue;
    text += RightAligned(control.layout.id) + " " + Face(control) +
            (control.enabled ? "\n" : " (disabled)\n");
    int number = 0;
    for (const std::string& row : control.rows) {
      text += (number == control.selection ? "   >" : "    ") + RightAligned(number) + " " +
              row.substr(0, row.find_last_not_of(' ') + 1) + "\n";
      ++number;
    }
  }
  return text;
}

// Runs `action` on the control of one of these kinds that has `name` as its ID or its caption.
Complaint WithControl(const CDialog& dialog, std::string_view name, Kinds kinds,
                      const std::function<Complaint(const Control&)>& action) {
  const auto id = ParseInteger(name);
  const std::string quoted = "\"" + std::string(name) + "\"";
  for (const Control& control : dialog.controls()) {
    const bool named = id ? control.layout.id == *id : EqualsIgnoringCase(control.text, name);
    if (!named || name.empty() || std::ranges::count(kinds, control.layout.kind) == 0) continue;
    if (!control.visible) return quoted + " is hidden";
    if (!control.enabled) return quoted + " is disabled";
    return action(control);
  }
  return "the dialog \"" + dialog.title() + "\" has no control " + quoted + " for this command";
}

Complaint Click(CDialog& dialog, std::string_view arguments) {
  const Kinds kinds = {ControlKind::kButton, ControlKind::kCheckBox, ControlKind::kRadioButton};
  return WithControl(dialog, Trim(arguments), kinds, [&](const Control& control) -> Complaint {
    dialog.Click(control.layout.id);
    return std::nullopt;
  });
}

Complaint Type(CDialog& dialog, std::string_view arguments) {
  const auto words = SplitFirstWord(arguments);
  return WithControl(dialog, words.first, {ControlKind::kEdit}, [&](const Control& edit) {
    dialog.Type(edit.layout.id, std::string(words.second));
    return Complaint();
  });
}

enum class Clicks { kSingle, kDouble };

Complaint ClickRow(CDialog& dialog, std::string_view arguments, Clicks clicks) {
  const auto words = SplitFirstWord(arguments);
  const Kinds kinds = {ControlKind::kListBox, ControlKind::kListView};
  return WithControl(dialog, words.first, kinds, [&](const Control& list) -> Complaint {
    const auto row = ParseInteger(words.second);
    if (!row || *row < 0 || *row >= std::ssize(list.rows)) {
      return "the list has no row \"" + std::string(words.second) + "\"";
    }
    dialog.Select(list.layout.id, *row);
    if (clicks == Clicks::kDouble) dialog.Open(list.layout.id, *row);
    return std::nullopt;
  });
}

Complaint Escape(CDialog& dialog) {
  dialog.Click(kCancel);
  return std::nullopt;
}

}  // namespace

Question DialogQuestion(CDialog& dialog) {
  using Text = std::string_view;
  return {
      .name = "the dialog \"" + dialog.title() + "\"",
      .describe = [&] { return Describe(dialog); },
      .commands = {{"click", [&](Text text) { return Click(dialog, text); }},
                   {"type", [&](Text text) { return Type(dialog, text); }},
                   {"select", [&](Text text) { return ClickRow(dialog, text, Clicks::kSingle); }},
                   {"open", [&](Text text) { return ClickRow(dialog, text, Clicks::kDouble); }},
                   {"escape", [&](Text) { return Escape(dialog); }}},
      .answered = [&] { return dialog.ended(); },
  };
}

}  // namespace zol
