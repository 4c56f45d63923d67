#include "standin/host/window/window_picker.h"

#include "standin/host/window/pick_dialog.h"

namespace zol {

using Mode = PickDialog::Mode;

std::optional<std::vector<Chain>> WindowPicker::PickChains(const std::string& prompt,
                                                           Wanted wanted) {
  const Mode mode = wanted == Wanted::kContours ? Mode::kContours : Mode::kPoints;
  PickDialog dialog(drawing_, follower_, mode, prompt, first_view_);
  if (dialog.DoModal() != kOk) return std::nullopt;
  return dialog.chains();
}

std::optional<Vec3> WindowPicker::PickOrigin(const std::string& prompt) {
  PickDialog dialog(drawing_, follower_, Mode::kOrigin, prompt, first_view_);
  if (dialog.DoModal() != kOk) return std::nullopt;
  return dialog.origin();
}

}  // namespace zol
