#pragma once

#include <optional>
#include <string>

#include "platform/dialog.h"
#include "standin/host/picking/choice.h"
#include "standin/host/window/viewport.h"

namespace zol {

// The window in which the user picks geometry. Its view buttons set constr_view_n.
class PickDialog final : public CDialog {
 public:
  enum class Mode { kContours, kPoints, kOrigin };

  enum Id {
    kCanvasId = 100,
    kPromptId,
    kHintId,
    kStatusId,
    kReverseId,
    kTakeBackId,
    kNewChainId,
    kFitId,
    kFirstViewId,  // one for each standard view, and then one for `own_view`
  };

  // `own_view` is offered beside the standard views, unless it is one of them.
  PickDialog(const Drawing& drawing, const Follower& follower, Mode mode, const std::string& prompt,
             ViewNumber own_view);

  const std::vector<Chain>& chains() const { return choice_.chains(); }
  const std::optional<Vec3>& origin() const { return origin_; }

 private:
  // Adds a handler after which the window is refreshed.
  void OnThenRefresh(int id, Event event, std::function<void()> handler);
  void OnGesture(const Gesture& gesture);
  void OnClick(Vec3 at);
  void OnReverse();
  void OnTakeBack();
  void OnDone();
  void ShowView(ViewNumber view);
  void Refresh();

  std::optional<std::string> Fault() const;
  std::string Hint() const;
  std::string Status() const;

  const Drawing& drawing_;
  const Mode mode_;
  Sketch sketch_;
  Viewport viewport_;
  Choice choice_;
  std::optional<Vec3> origin_;
};

}  // namespace zol
