#include "standin/host/window/viewport.h"

#include <algorithm>
#include <limits>

namespace zol {
namespace {

constexpr double kFilledShare = 0.9;
constexpr double kLeastScale = 1e-6;
constexpr double kMostScale = 1e5;

}  // namespace

void Viewport::Fit(const Sketch& sketch) {
  if (sketch.outlines().empty()) return;
  constexpr double kFar = std::numeric_limits<double>::max();
  Vec3 low = {kFar, kFar};
  Vec3 high = {-kFar, -kFar};
  for (const Sketch::Outline& outline : sketch.outlines()) {
    for (const Vec3 point : outline) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  centre_ = low * 0.5 + high * 0.5;
  const double extent = std::max((high.x - low.x) / width_, (high.y - low.y) / height_);
  scale_ = extent > 0 ? std::clamp(kFilledShare / extent, kLeastScale, kMostScale) : 1;
}

void Viewport::Pan(Place from, Place to) { centre_ = centre_ + (ToSketch(from) - ToSketch(to)); }

void Viewport::Zoom(Place pivot, double factor) {
  const Vec3 held = ToSketch(pivot);
  scale_ = std::clamp(scale_ * factor, kLeastScale, kMostScale);
  centre_ = centre_ + (held - ToSketch(pivot));
}

Place Viewport::ToCanvas(Vec3 point) const {
  return {(point.x - centre_.x) * scale_, (point.y - centre_.y) * scale_};
}

Vec3 Viewport::ToSketch(Place place) const {
  return {centre_.x + place.x / scale_, centre_.y + place.y / scale_};
}

std::optional<Segment> Viewport::Clip(Segment segment) const {
  const Place from = segment.from;
  const Place step = {segment.to.x - from.x, segment.to.y - from.y};
  double enter = 0;
  double leave = 1;
  const auto narrow = [&](double start, double change, double limit) {
    if (change == 0) return;
    enter = std::max(enter, (-std::copysign(limit, change) - start) / change);
    leave = std::min(leave, (std::copysign(limit, change) - start) / change);
  };
  narrow(from.x, step.x, width_);
  narrow(from.y, step.y, height_);

  const auto at = [&](double share) {
    return Place{from.x + step.x * share, from.y + step.y * share};
  };
  // This also keeps out what runs alongside, and what is too large to work with.
  const auto near = [&](Place p) {
    return std::abs(p.x) < 2 * width_ && std::abs(p.y) < 2 * height_;
  };
  if (enter > leave || !near(at(enter)) || !near(at(leave))) return std::nullopt;
  return Segment{at(enter), at(leave)};
}

}  // namespace zol
