// The result file, read back. Values stay text: they go into the rows as they were printed.

#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zol {

enum class RecordKind {
  kPoint,
  kLine,
  kRightArc,  // clockwise, or concave
  kLeftArc,   // counter-clockwise, or convex
  kCircle,
};

struct Record {
  // The first `Count` values, for a structured binding. Those that the record lacks are empty.
  template <size_t Count>
  std::array<std::string_view, Count> First() const {
    std::array<std::string_view, Count> first;
    std::copy_n(values.begin(), Count, first.begin());
    return first;
  }

  bool IsLine() const { return kind == RecordKind::kLine; }
  bool IsArc() const { return kind == RecordKind::kRightArc || kind == RecordKind::kLeftArc; }

  RecordKind kind = RecordKind::kPoint;
  bool starts_chain = false;
  bool transition = false;  // a line whose fifth value is the radius of the corner at its end
  std::array<std::string, 7> values;
};

struct IndexAngles {
  std::string rotation;
  std::string tilt;
};

struct Results {
  std::optional<IndexAngles> index;
  std::vector<Record> records;
};

// Takes any text; what it does not understand is passed over.
Results ReadResults(std::string_view text);

}  // namespace zol
