#pragma once

#include <optional>
#include <utility>

namespace zol {

// A selection's memory of the element before, by which it knows one that was picked twice.
template <typename Value>
class Previous {
 public:
  // Whether `value` equals the one of the last call.
  bool Repeats(const Value& value) { return std::exchange(previous_, value) == value; }

 private:
  std::optional<Value> previous_;
};

}  // namespace zol
