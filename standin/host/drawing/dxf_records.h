// The form of a DXF file: groups of two lines, a code and a value. Code 0 starts a record.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/vector.h"

namespace zol {

struct DxfGroup {
  int code = 0;
  std::string_view value;
  int line = 0;  // the value's
};

// Steps through the records of a text, which must outlive it. The first fault is kept and ends
// the reading; a value that is missing or wrong reads as 0, so a caller need not check each one.
class DxfRecords {
 public:
  explicit DxfRecords(std::string_view text);

  // False after a fault. The end of the text is one: a caller stops at a record that it knows.
  bool Next();

  std::string_view kind() const { return head_.value; }
  const std::vector<DxfGroup>& groups() const { return groups_; }

  // The record's first group with this code, or null.
  const DxfGroup* Find(int code) const;

  double NumberIn(const DxfGroup& group);
  // Without a fallback the group must be there.
  double Number(int code, std::optional<double> fallback = std::nullopt);
  int Integer(int code, int fallback);
  // From the codes of x, y and z, which lie 10 apart. Only z may be missing.
  Vec3 Point(int x_code);

  // Reports a fault of the record as a whole: "needs a radius".
  void Refuse(std::string_view predicate);

  // Starts with the line number; empty if there was none.
  const std::string& fault() const { return fault_; }

 private:
  std::optional<std::string_view> NextLine();
  std::optional<DxfGroup> NextGroup();
  void Fail(int line, const std::string& reason);

  std::string_view rest_;
  int line_ = 0;
  DxfGroup head_;
  std::vector<DxfGroup> groups_;
  std::optional<DxfGroup> next_head_;
  std::string fault_;
};

// A piece of the file that is fit for a message: short, and in plain ASCII.
std::string Printable(std::string_view text);

}  // namespace zol
