#include "standin/host/window/pick_dialog.h"

#include "platform/front_end.h"
#include "standin/host/picking/listing.h"
#include "standin/host/window/pick_picture.h"

namespace zol {
namespace {

constexpr Rect kCanvasRect = {7, 20, 580, 348};
constexpr int kStandardViewCount = std::size(kStandardViews);
constexpr int kOwnViewId = PickDialog::kFirstViewId + kStandardViewCount;

constexpr double kClickReach = 6;  // on the canvas
constexpr double kZoomOfNotch = 1.25;

DialogTemplate Layout() {
  using enum ControlKind;
  using enum PickDialog::Id;
  DialogTemplate layout{.caption = "Pick geometry",
                        .width = 680,
                        .height = 400,
                        .font = kShellFont,
                        .controls = {
                            {kPromptId, kStatic, "", {7, 7, 666, 10}},
                            {kCanvasId, kCanvas, "", kCanvasRect},
                            {kStatusId, kStatic, "", {7, 373, 580, 10}},
                            {kHintId, kStatic, "", {7, 385, 580, 10}},
                            {kReverseId, kButton, "&Reverse", {595, 20, 78, 16}},
                            {kTakeBackId, kButton, "&Take back", {595, 40, 78, 16}},
                            {kNewChainId, kButton, "&New chain", {595, 60, 78, 16}},
                            {kNoId, kGroupBox, "Construction view", {595, 88, 78, 108}},
                        }};
  for (int i = 0; i <= kStandardViewCount; ++i) {
    layout.controls.push_back({kFirstViewId + i,
                               kRadioButton,
                               i < kStandardViewCount ? kStandardViews[i].name : "as started",
                               {603, 102 + 13 * i, 64, 10},
                               i == 0 ? kGroupStart : 0U});
  }
  layout.controls.insert(layout.controls.end(),
                         {{kFitId, kButton, "&Fit", {595, 204, 78, 16}},
                          {kNoId, kStatic, "The wheel zooms.\nDrag to pan.", {595, 225, 78, 20}},
                          {kOk, kButton, "Done", {595, 332, 78, 16}, kDefaultButton},
                          {kCancel, kButton, "Cancel", {595, 352, 78, 16}}});
  return layout;
}

}  // namespace

PickDialog::PickDialog(const Drawing& drawing, const Follower& follower, Mode mode,
                       const std::string& prompt, ViewNumber own_view)
    : CDialog(Layout()),
      drawing_(drawing),
      mode_(mode),
      sketch_(drawing, drawing.views.MatrixOf(constr_view_n)),
      viewport_(kCanvasRect.width, kCanvasRect.height),
      choice_(follower) {
  OnThenRefresh(kCanvasId, Event::kPoint, [this] { OnGesture(Item(kCanvasId).gesture); });
  OnThenRefresh(kReverseId, Event::kClick, [this] { OnReverse(); });
  OnThenRefresh(kTakeBackId, Event::kClick, [this] { OnTakeBack(); });
  OnThenRefresh(kNewChainId, Event::kClick, [this] { choice_.Close(); });
  OnThenRefresh(kFitId, Event::kClick, [this] { viewport_.Fit(sketch_); });
  On(kOk, Event::kClick, [this] { OnDone(); });
  for (int id = kFirstViewId; id <= kOwnViewId; ++id) {
    const auto view = id == kOwnViewId ? own_view : static_cast<ViewNumber>(id - kFirstViewId + 1);
    OnThenRefresh(id, Event::kClick, [this, view] { ShowView(view); });
    Item(id).visible = id != kOwnViewId || view > kStandardViewCount;
    Item(id).checked = Item(id).visible && view == constr_view_n;
  }
  Item(kPromptId).text = prompt;
  viewport_.Fit(sketch_);
  Refresh();
}

void PickDialog::OnThenRefresh(int id, Event event, std::function<void()> handler) {
  On(id, event, [this, handler = std::move(handler)] {
    handler();
    Refresh();
  });
}

void PickDialog::OnGesture(const Gesture& gesture) {
  switch (gesture.kind) {
    case Gesture::kClick:
      return OnClick(viewport_.ToSketch(gesture.at));
    case Gesture::kDrag:
      return viewport_.Pan(gesture.from, gesture.at);
    case Gesture::kWheel:
      return viewport_.Zoom(gesture.at, std::pow(kZoomOfNotch, gesture.notches));
  }
}

void PickDialog::OnClick(Vec3 at) {
  const double reach = kClickReach / viewport_.scale();
  switch (mode_) {
    case Mode::kContours:
      if (const auto link = sketch_.CurveAt(at, reach)) choice_.ClickContour(*link);
      break;
    case Mode::kPoints:
      if (const auto entity = sketch_.PointOrArcAt(at, reach)) choice_.ClickPoint(*entity);
      break;
    case Mode::kOrigin:
      if (const auto position = sketch_.PositionAt(at, reach)) origin_ = position;
      break;
  }
}

void PickDialog::OnReverse() {
  if (mode_ == Mode::kContours) choice_.ReverseContour();
  if (mode_ == Mode::kPoints) choice_.ReversePoints();
}

void PickDialog::OnTakeBack() {
  if (mode_ == Mode::kContours) choice_.TakeBackContour();
  if (mode_ == Mode::kPoints) choice_.TakeBackPoint();
  origin_.reset();
}

void PickDialog::OnDone() {
  if (const auto fault = Fault()) return ShowMessage(*fault);
  OnOK();
}

void PickDialog::ShowView(ViewNumber view) {
  if (view == constr_view_n) return;
  constr_view_n = view;
  sketch_ = Sketch(drawing_, drawing_.views.MatrixOf(view));
  viewport_.Fit(sketch_);
}

void PickDialog::Refresh() {
  PickPicture picture(sketch_, viewport_);
  if (mode_ == Mode::kContours) picture.AddContours(chains());
  if (mode_ == Mode::kPoints) picture.AddPoints(chains());
  if (origin_) picture.AddOrigin(*origin_);
  Item(kCanvasId).picture = std::make_shared<Picture>(std::move(picture).Take());

  Item(kHintId).text = Hint();
  Item(kStatusId).text = Status();
  Item(kReverseId).enabled = !chains().empty();
  Item(kNewChainId).enabled = choice_.open();
  Item(kTakeBackId).enabled = Item(kOk).enabled = !chains().empty() || origin_;
}

std::optional<std::string> PickDialog::Fault() const {
  if (mode_ != Mode::kContours) return std::nullopt;
  return ContourFault(drawing_, chains(), constr_view_n);
}

std::string PickDialog::Hint() const {
  if (const auto fault = Fault()) return "Note: " + *fault + ".";
  if (mode_ == Mode::kOrigin)
    return "Click a point, a corner, an arc for its centre, or where the axes cross.";
  if (mode_ == Mode::kPoints) return "Click points and arcs in the order of machining.";
  if (!choice_.open())
    return "Click the first entity of a contour, near the end at which it starts.";
  return "Click an entity of this contour to end the chain there, click another contour, or press "
         "Done.";
}

std::string PickDialog::Status() const {
  if (origin_) return "Origin " + PointText(*origin_);
  if (chains().empty()) return "Nothing is chosen.";

  const Chain& chain = chains().back();
  const std::string head = "Chain " + std::to_string(chains().size()) + ": " +
                           std::to_string(chain.size()) +
                           (chain.size() == 1 ? " entity" : " entities");
  if (mode_ == Mode::kPoints) {
    return head + ", the last at " + PointText(PositionOf(drawing_.entities[chain.back().entity]));
  }
  const std::string start = " from " + PointText(StartOf(drawing_, chain.front()));
  if (IsClosed(drawing_, chain)) return head + start + ", closed";
  return head + start + " to " + PointText(EndOf(drawing_, chain.back()));
}

}  // namespace zol
