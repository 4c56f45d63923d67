#include "standin/host/window/pick_dialog.h"

#include <gmock/gmock.h>

#include "standin/host/picking/listing.h"
#include "tests/standin/drawings.h"
#include "tests/support/sandbox.h"

namespace zol {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum PickDialog::Id;
using enum PickDialog::Mode;

// It is 522 wide about the origin, so that fitted to the canvas it has the canvas's coordinates.
const char kPart[] =
    // 1 to 4: a closed outline
    "0 LWPOLYLINE 70 1 10 -261 20 -100 10 -100 20 -100 10 -100 20 100 10 -261 20 100 "
    // 5 to 7: an open contour
    "0 LWPOLYLINE 10 100 20 -50 10 200 20 -50 42 1 10 200 20 50 10 100 20 50 "
    // 8: a point; 9 and 10: the lower and the upper edge of a hole
    "0 POINT 10 261 20 0 0 CIRCLE 10 0 20 50 30 -9 40 20 0 CIRCLE 10 0 20 50 40 20 "
    // 11: a circle that is seen on edge, on top of 2
    "0 CIRCLE 10 0 20 0 30 -100 40 100 210 1 230 0";

class PickWindow : public testing::Test {
 protected:
  void TearDown() override { constr_view_n = kTopView; }

  void Start(PickDialog::Mode mode) { dialog_.emplace(drawing_, follower_, mode, "", kTopView); }
  void ClickAt(double x, double y) { dialog_->Point(kCanvasId, {.at = {x, y}}); }
  std::string Chains() const { return ListChains(drawing_, dialog_->chains()); }

  Drawing drawing_ = DrawingOf(kPart);
  Follower follower_{drawing_};
  std::optional<PickDialog> dialog_;
};

TEST_F(PickWindow, ClicksChainHalfAnOutline) {
  Start(kContours);
  ClickAt(-240, -90);
  EXPECT_FALSE(dialog_->FindControl(kOk)->enabled);
  ClickAt(-240, -98);
  EXPECT_EQ(Chains(), "  chain 1 2 3 4 (closed)\n");
  ClickAt(-100, 30);
  EXPECT_EQ(Chains(), "  chain 1 2\n");
  dialog_->Click(kReverseId);
  EXPECT_EQ(Chains(), "  chain -2 -1\n");
  dialog_->Click(kNewChainId);
  ClickAt(-240, 100);
  EXPECT_EQ(Chains(), "  chain -2 -1\n  chain -3 -2 -1 -4 (closed)\n");
  dialog_->Click(kTakeBackId);
  EXPECT_EQ(Chains(), "  chain -2 -1\n");
}

TEST_F(PickWindow, AChainThatRunsTheWrongWayIsTurnedByReverseOrByItsLastEntity) {
  Start(kContours);
  ClickAt(190, -50);
  EXPECT_EQ(Chains(), "  chain -5\n");
  dialog_->Click(kReverseId);
  EXPECT_EQ(Chains(), "  chain 5 6 7\n");
  dialog_->Click(kTakeBackId);
  ClickAt(190, -50);
  ClickAt(250, 0);
  ClickAt(20, 51);
  EXPECT_EQ(Chains(), "  chain 5 6\n  chain 10\n");
}

TEST_F(PickWindow, DoneRefusesAnArcThatTheViewShowsOnEdge) {
  const ScriptedUser user;
  Start(kContours);
  ClickAt(110, -50);
  dialog_->Click(kFirstViewId + kFaceView - 1);
  EXPECT_EQ(constr_view_n, kFaceView);
  dialog_->Click(kOk);
  EXPECT_THAT(user.messages(), ElementsAre(HasSubstr("change the view")));
  EXPECT_FALSE(dialog_->ended());
  dialog_->Click(kFirstViewId);
  dialog_->Click(kOk);
  EXPECT_TRUE(dialog_->ended());
}

TEST_F(PickWindow, PointsArePickedOnceEachAndInOrder) {
  Start(kPoints);
  for (const Place at : {Place{0, 50}, {0, 70}, {150, 50}, {260, 1}, {200, 0}}) ClickAt(at.x, at.y);
  EXPECT_EQ(Chains(), "  chain 10 8 6\n");
  dialog_->Click(kTakeBackId);
  dialog_->Click(kReverseId);
  EXPECT_EQ(Chains(), "  chain 8 10\n");
}

TEST_F(PickWindow, TheOriginSnapsAfterZoomAndPanToo) {
  Start(kOrigin);
  ClickAt(150, 50);
  EXPECT_EQ(dialog_->origin(), std::nullopt);
  ClickAt(20, 50);
  EXPECT_EQ(dialog_->origin(), (Vec3{0, 50}));

  dialog_->Point(kCanvasId, {.kind = Gesture::kWheel, .at = {100, 50}, .notches = 40});
  dialog_->Point(kCanvasId, {.kind = Gesture::kDrag, .at = {-30, 40}, .from = {0, 0}});
  ClickAt(72, 92);
  EXPECT_EQ(dialog_->origin(), (Vec3{100, 50}));
  for (const Layer& layer : *dialog_->FindControl(kCanvasId)->picture) {
    for (const Segment& segment : layer.segments) EXPECT_LT(std::abs(segment.from.x), 2000);
  }

  dialog_->Click(kFitId);
  ClickAt(-259, 99);
  EXPECT_EQ(dialog_->origin(), (Vec3{-261, 100}));
}

}  // namespace
}  // namespace zol
