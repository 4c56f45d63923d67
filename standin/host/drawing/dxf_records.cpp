#include "standin/host/drawing/dxf_records.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/text.h"

namespace zol {

DxfRecords::DxfRecords(std::string_view text) : rest_(text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
  do {
    next_head_ = NextGroup();
  } while (next_head_ && next_head_->code != 0);
}

bool DxfRecords::Next() {
  if (!next_head_) Fail(std::max(line_, 1), "the file ends too early");
  if (!fault_.empty()) return false;
  head_ = *next_head_;
  groups_.clear();
  while ((next_head_ = NextGroup()) && next_head_->code != 0) groups_.push_back(*next_head_);
  if (!next_head_ && kind() != "ENDSEC" && kind() != "EOF") Fail(line_, "the file ends too early");
  return fault_.empty();
}

const DxfGroup* DxfRecords::Find(int code) const {
  const auto found = std::ranges::find(groups_, code, &DxfGroup::code);
  return found == groups_.end() ? nullptr : &*found;
}

double DxfRecords::NumberIn(const DxfGroup& group) {
  const auto number = ParseNumber(group.value);
  if (!number) Fail(group.line, "\"" + Printable(group.value) + "\" is no finite number");
  return number.value_or(0) + 0.0;  // -0 + 0 is 0
}

double DxfRecords::Number(int code, std::optional<double> fallback) {
  if (const DxfGroup* group = Find(code)) return NumberIn(*group);
  if (!fallback) Refuse("lacks group " + std::to_string(code));
  return fallback.value_or(0);
}

int DxfRecords::Integer(int code, int fallback) {
  const DxfGroup* group = Find(code);
  if (group == nullptr) return fallback;
  const auto number = ParseInteger(group->value);
  if (!number) Fail(group->line, "\"" + Printable(group->value) + "\" is no valid whole number");
  return number.value_or(0);
}

Vec3 DxfRecords::Point(int x_code) {
  return {Number(x_code), Number(x_code + 10), Number(x_code + 20, 0)};
}

void DxfRecords::Refuse(std::string_view predicate) {
  Fail(head_.line, "this " + Printable(kind()) + " " + std::string(predicate));
}

std::optional<std::string_view> DxfRecords::NextLine() {
  if (rest_.empty()) return std::nullopt;
  std::string_view line = rest_.substr(0, rest_.find('\n'));
  rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  ++line_;
  return Trim(line);
}

std::optional<DxfGroup> DxfRecords::NextGroup() {
  const auto code_line = kind() == "EOF" ? std::nullopt : NextLine();
  if (!code_line) return std::nullopt;
  const auto code = ParseInteger(*code_line);
  if (!code) {
    Fail(line_, "\"" + Printable(*code_line) + "\" is no group code of an ASCII DXF file");
    return std::nullopt;
  }
  const auto value = NextLine();
  if (!value) return std::nullopt;
  return DxfGroup{*code, *value, line_};
}

void DxfRecords::Fail(int line, const std::string& reason) {
  if (fault_.empty()) fault_ = "line " + std::to_string(line) + ": " + reason;
}

std::string Printable(std::string_view text) {
  constexpr size_t kLongest = 32;
  std::string shown(text.substr(0, kLongest));
  std::ranges::replace_if(
      shown, [](char c) { return c < ' ' || c > '~'; }, '?');
  return text.size() > kLongest ? shown + "..." : shown;
}

}  // namespace zol
