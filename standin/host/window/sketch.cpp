#include "standin/host/window/sketch.h"

#include <algorithm>

#include "standin/host/drawing/exact.h"

namespace zol {
namespace {

constexpr double kDegreesInStep = 2;
constexpr int kLeastStepsInSpline = 128;
constexpr int kLeastStepsInSpan = 12;

Sketch::Outline WorldOutline(const Entity& entity) {
  Sketch::Outline points = {entity.first};
  if (entity.kind == EntityKind::kArc) {
    const double steps = std::ceil(std::abs(ToDegrees(entity.sweep)) / kDegreesInStep);
    for (int i = 1; i < steps; ++i) {
      points.push_back(PointAlong(entity, PathLength(entity) * i / steps));
    }
  }
  if (entity.kind == EntityKind::kSpline) {
    const Nurbs& curve = entity.spline->curve();
    const std::vector<int> spans = curve.Spans();
    const int steps =
        std::max(kLeastStepsInSpan, kLeastStepsInSpline / static_cast<int>(spans.size()));
    for (const int span : spans) {
      for (int i = 0; i < steps; ++i) points.push_back(curve.At(span, 1.0 * i / steps).point);
    }
  }
  points.push_back(entity.second);
  return points;
}

Vec3 Flat(Vec3 point) { return {point.x, point.y}; }

// Keeps the best of the candidates for a click.
template <typename Thing>
class Nearest {
 public:
  Nearest(Vec3 at, double reach) : at_(at), distance_(reach), tie_(reach / 1000) {}

  // Of two in the very same place, the first stays.
  void Offer(Vec3 point, const Thing& thing) {
    const double distance = Length(Flat(point - at_));
    const bool tied = best_ && std::abs(distance - distance_) <= tie_;
    if (!(tied ? point.z > depth_ : distance < distance_)) return;
    best_ = thing;
    distance_ = distance;
    depth_ = point.z;
  }

  // `thing_at` is told how far along the outline the click lies, from 0 to 1.
  template <typename ThingAt>
  void Offer(const Sketch::Outline& outline, ThingAt thing_at) {
    const auto steps = std::ssize(outline) - 1;
    for (int i = 0; i < steps; ++i) {
      const Vec3 step = outline[i + 1] - outline[i];
      const double square = Dot(Flat(step), step);
      const double share =
          square > 0 ? std::clamp(Dot(Flat(step), at_ - outline[i]) / square, 0.0, 1.0) : 0;
      Offer(outline[i] + step * share, thing_at((i + share) / static_cast<double>(steps)));
    }
  }

  const std::optional<Thing>& best() const { return best_; }

 private:
  Vec3 at_;
  double distance_;
  double tie_;
  double depth_ = 0;
  std::optional<Thing> best_;
};

}  // namespace

Sketch::Sketch(const Drawing& drawing, const ViewMatrix& view) : drawing_(&drawing), view_(view) {
  for (const Entity& entity : drawing.entities) {
    outlines_.push_back(WorldOutline(entity));
    for (Vec3& point : outlines_.back()) point = Project(point);
  }
}

std::optional<Link> Sketch::CurveAt(Vec3 at, double reach) const {
  Nearest<Link> in_view(at, reach);
  // A circle seen on edge covers the line of a face, which is what the user means.
  Nearest<Link> on_edge(at, reach);
  for (int i = 0; i < std::ssize(outlines_); ++i) {
    const Entity& entity = drawing_->entities[i];
    if (entity.kind == EntityKind::kPoint) continue;
    const bool tilted = entity.kind == EntityKind::kArc && !AreParallel(entity.plane, view_);
    const bool end_on = entity.kind == EntityKind::kLine &&
                        Meet(Flat(outlines_[i].front()), Flat(outlines_[i].back()));
    (tilted || end_on ? on_edge : in_view).Offer(outlines_[i], [&](double share) {
      return Link{i, share > 0.5};
    });
  }
  return in_view.best() ? in_view.best() : on_edge.best();
}

std::optional<int> Sketch::PointOrArcAt(Vec3 at, double reach) const {
  Nearest<int> nearest(at, reach);
  // A point that marks the centre of a circle can be hit nowhere else.
  for (const EntityKind kind : {EntityKind::kPoint, EntityKind::kArc}) {
    for (int i = 0; i < std::ssize(outlines_); ++i) {
      if (drawing_->entities[i].kind != kind) continue;
      nearest.Offer(Project(PositionOf(drawing_->entities[i])), i);
      nearest.Offer(outlines_[i], [&](double) { return i; });
    }
  }
  return nearest.best();
}

std::optional<Vec3> Sketch::PositionAt(Vec3 at, double reach) const {
  Nearest<Vec3> nearest(at, reach);
  const auto offer = [&](Vec3 world) { nearest.Offer(Project(world), world); };
  offer({});
  for (const Entity& entity : drawing_->entities) {
    offer(PositionOf(entity));
    if (entity.first == entity.second) continue;  // a circle has no end to be seen
    offer(entity.first);
    offer(entity.second);
  }
  if (nearest.best()) return nearest.best();
  const auto arc = PointOrArcAt(at, reach);
  if (!arc) return std::nullopt;
  return PositionOf(drawing_->entities[*arc]);
}

}  // namespace zol
