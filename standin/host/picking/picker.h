// What stands behind the host interface: a drawing, and a way to let the user pick in it.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standin/host/picking/chain.h"

namespace zol {

// The user may change constr_view_n while either call runs. Both give nothing if they cancel.
class Picker {
 public:
  enum class Wanted { kContours, kPoints };

  virtual ~Picker() = default;

  virtual std::optional<std::vector<Chain>> PickChains(const std::string& prompt,
                                                       Wanted wanted) = 0;
  virtual std::optional<Vec3> PickOrigin(const std::string& prompt) = 0;
};

// While it lives, the functions of host/host.h work on this drawing and ask this picker. Without
// one they know the standard views, and every pick counts as cancelled.
class HostBinding {
 public:
  HostBinding(const Drawing& drawing, Picker& picker);
  HostBinding(const HostBinding&) = delete;
  HostBinding& operator=(const HostBinding&) = delete;
  ~HostBinding();
};

}  // namespace zol
