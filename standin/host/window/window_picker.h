#pragma once

#include "standin/host/picking/follower.h"
#include "standin/host/picking/picker.h"

namespace zol {

// Picks with the mouse, in a PickDialog. The construction view at its making stays on offer.
class WindowPicker final : public Picker {
 public:
  explicit WindowPicker(const Drawing& drawing) : drawing_(drawing), follower_(drawing) {}

  std::optional<std::vector<Chain>> PickChains(const std::string& prompt, Wanted wanted) override;
  std::optional<Vec3> PickOrigin(const std::string& prompt) override;

 private:
  const Drawing& drawing_;
  Follower follower_;
  ViewNumber first_view_ = constr_view_n;
};

}  // namespace zol
