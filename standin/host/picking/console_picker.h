#pragma once

#include "platform/console/console.h"
#include "standin/host/picking/follower.h"
#include "standin/host/picking/picker.h"

namespace zol {

// Picks by the commands chain, follow, pick and origin. It also gives the console the commands
// view, entities and help, so the console must take no command once the picker is gone.
class ConsolePicker final : public Picker {
 public:
  ConsolePicker(Console& console, Drawing& drawing);

  std::optional<std::vector<Chain>> PickChains(const std::string& prompt, Wanted wanted) override;
  std::optional<Vec3> PickOrigin(const std::string& prompt) override;

 private:
  Complaint ParseLinks(std::string_view text, Chain& links) const;
  Complaint AddChain(std::string_view arguments);
  Complaint AddFollowed(std::string_view arguments);
  Complaint AddPoints(std::string_view arguments);
  Complaint AddContour(Chain chain);

  Console& console_;
  Drawing& drawing_;
  Follower follower_;
  std::vector<Chain> chains_;
};

// Makes the view that `text` names the construction view.
Complaint ChangeView(Drawing& drawing, std::string_view text);

}  // namespace zol
