#include "platform/dialog.h"

#include <algorithm>
#include <cstdlib>

#include "platform/front_end.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace zol {

void Control::SetRows(std::vector<std::string> new_rows) {
  rows = std::move(new_rows);
  selection = kNoRow;
}

std::string Control::SelectedRow() const { return selection == kNoRow ? "" : rows[selection]; }

CDialog::CDialog(DialogTemplate layout)
    : layout_(std::move(layout)), title_(FromUtf8(layout_.caption)) {
  for (const ControlTemplate& control : layout_.controls) {
    controls_.push_back({.layout = control,
                         .text = FromUtf8(control.text),
                         .visible = (control.style & kHidden) == 0,
                         .enabled = (control.style & kDisabled) == 0});
  }
  On(kOk, Event::kClick, [this] { OnOK(); });
  On(kCancel, Event::kClick, [this] { OnCancel(); });
}

int CDialog::DoModal() {
  result_.reset();
  OnInitDialog();
  CurrentFrontEnd().Run(*this);
  return result_.value_or(kCancel);
}

const Control* CDialog::FindControl(int id) const {
  const auto found = std::ranges::find(controls_, id, [](const Control& c) { return c.layout.id; });
  return found == controls_.end() ? nullptr : &*found;
}

Control& CDialog::Item(int id) {
  const Control* control = FindControl(id);
  if (control == nullptr) std::abort();
  return controls_[control - controls_.data()];
}

void CDialog::Click(int id) {
  if (FindControl(id) != nullptr) {
    Control& control = Item(id);
    if (control.layout.kind == ControlKind::kCheckBox) control.checked = !control.checked;
    if (control.layout.kind == ControlKind::kRadioButton) {
      for (Control& button : RadioGroupOf(control)) button.checked = &button == &control;
    }
  }
  Dispatch(id, Event::kClick);
}

void CDialog::Type(int id, std::string text) {
  Item(id).text = std::move(text);
  Dispatch(id, Event::kChange);
}

void CDialog::Select(int id, int row) {
  Item(id).selection = row;
  Dispatch(id, Event::kSelect);
}

void CDialog::Open(int id, int row) {
  Item(id).selection = row;
  Dispatch(id, Event::kOpen);
}

void CDialog::Point(int id, const Gesture& gesture) {
  Item(id).gesture = gesture;
  Dispatch(id, Event::kPoint);
}

void CDialog::OnInitDialog() { UpdateData(CDataExchange::kToControls); }

void CDialog::OnOK() {
  if (UpdateData(CDataExchange::kToMembers)) result_ = kOk;
}

void CDialog::OnCancel() { result_ = kCancel; }

void CDialog::On(int id, Event event, std::function<void()> handler) {
  message_map_[{id, event}] = std::move(handler);
}

void CDialog::Dispatch(int id, Event event) {
  const auto entry = message_map_.find({id, event});
  if (entry != message_map_.end()) entry->second();
}

bool CDialog::UpdateData(CDataExchange::Direction direction) {
  CDataExchange exchange{direction};
  DoDataExchange(exchange);
  return !exchange.failed;
}

void CDialog::DDX_Text(CDataExchange& exchange, int id, std::string& value) {
  if (exchange.direction == CDataExchange::kToControls) {
    Item(id).text = value;
  } else {
    value = Item(id).text;
  }
}

void CDialog::DDX_Text(CDataExchange& exchange, int id, double& value,
                       const std::string& complaint) {
  if (exchange.direction == CDataExchange::kToControls) {
    Item(id).text = FormatShortest(value);
  } else if (const auto number = ParseNumber(Item(id).text)) {
    value = *number;
  } else {
    ShowMessage(complaint);
    exchange.failed = true;
  }
}

void CDialog::DDX_Radio(CDataExchange& exchange, int first_id, int& choice) {
  int place = 0;
  for (Control& button : RadioGroupOf(Item(first_id))) {
    if (exchange.direction == CDataExchange::kToControls) {
      button.checked = place == choice;
    } else if (button.checked) {
      choice = place;
    }
    ++place;
  }
}

std::span<Control> CDialog::RadioGroupOf(Control& button) {
  const auto continues_group = [](const Control& control) {
    return control.layout.kind == ControlKind::kRadioButton &&
           (control.layout.style & kGroupStart) == 0;
  };
  auto first = controls_.begin() + (&button - controls_.data());
  while (first != controls_.begin() && continues_group(*first)) --first;
  return {first, std::find_if_not(first + 1, controls_.end(), continues_group)};
}

}  // namespace zol
