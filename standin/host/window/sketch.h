#pragma once

#include <optional>
#include <vector>

#include "standin/host/picking/chain.h"

namespace zol {

// A drawing as seen from one view: each entity a run of straight lines in view coordinates, whose
// z points at the viewer. The drawing must outlive it.
class Sketch {
 public:
  using Outline = std::vector<Vec3>;  // from the first point to the second

  Sketch(const Drawing& drawing, const ViewMatrix& view);

  const Drawing& drawing() const { return *drawing_; }
  const std::vector<Outline>& outlines() const { return outlines_; }
  Vec3 Project(Vec3 world) const { return ToView(world, view_); }

  // Each finds the nearest of its kind within `reach` of `at`; of two that cover each other, the
  // one in front.

  // A line, arc or spline, running away from the end that is nearer.
  std::optional<Link> CurveAt(Vec3 at, double reach) const;
  // A point, or an arc by its rim or its centre.
  std::optional<int> PointOrArcAt(Vec3 at, double reach) const;
  // In the world: its origin, a point, an end, or the centre of an arc, also by its rim.
  std::optional<Vec3> PositionAt(Vec3 at, double reach) const;

 private:
  const Drawing* drawing_;
  ViewMatrix view_;
  std::vector<Outline> outlines_;
};

}  // namespace zol
