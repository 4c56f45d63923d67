// The entities of a drawing, and the way along them.

#pragma once

#include <memory>

#include "host/host.h"
#include "standin/host/drawing/spline.h"

namespace zol {

// The hooks see only the record.
struct db_list_ent_type : __ent {
  // Arcs only.
  ViewMatrix plane;
  double start_degrees = 0;

  std::unique_ptr<const Spline> spline;
};

using Entity = db_list_ent_type;

Entity MakePoint(Vec3 position);
Entity MakeLine(Vec3 first, Vec3 second);

// Counter-clockwise from `start` to `end`, in degrees. The centre is given in `plane`. Arcs come
// without their view number, which the drawing gives them.
Entity MakeArc(const ViewMatrix& plane, Vec3 centre, double radius, double start, double end);

// A line or an arc between two points that are given in `plane`. The bulge is the tangent of a
// quarter of the sweep.
Entity MakeSegment(const ViewMatrix& plane, Vec3 first, Vec3 second, double bulge);

// The curve must have no fault.
Entity MakeSpline(Nurbs curve);

// An arc's centre in the world; for any other entity its first point.
Vec3 PositionOf(const Entity& entity);

double PathLength(const Entity& entity);

// The world point at this path distance from the first point, or from the second. At an end and
// beyond it, exactly that end.
Vec3 PointAlong(const Entity& entity, double distance, bool from_second = false);

}  // namespace zol
