#include "standin/host/drawing/entity.h"

#include "standin/host/drawing/exact.h"
#include "standin/host/drawing/views.h"

namespace zol {
namespace {

// No drawing means a length as short as this.
constexpr double kNothing = 1e-9;

// A segment that rises less than this above its chord is straight to a control, and its radius
// might not fit into a row.
constexpr double kLeastRise = 0.0005;

Entity MakeEntity(EntityKind kind, Vec3 first, Vec3 second) {
  Entity entity;
  entity.kind = kind;
  entity.first = first;
  entity.second = second;
  return entity;
}

Vec3 PointOnArc(const Entity& arc, double degrees) {
  return ToWorld(Tidy(arc.centre + Direction(degrees) * arc.radius), arc.plane);
}

Entity ArcOfSweep(const ViewMatrix& plane, Vec3 centre, double radius, double start, double sweep) {
  Entity arc = MakeEntity(EntityKind::kArc, {}, {});
  arc.plane = plane;
  arc.centre = centre;
  arc.radius = radius;
  arc.start_degrees = start;
  arc.sweep = ToRadians(sweep);
  return arc;
}

}  // namespace

Entity MakePoint(Vec3 position) { return MakeEntity(EntityKind::kPoint, position, position); }

Entity MakeLine(Vec3 first, Vec3 second) { return MakeEntity(EntityKind::kLine, first, second); }

Entity MakeArc(const ViewMatrix& plane, Vec3 centre, double radius, double start, double end) {
  const double difference = Tidy(end - start);
  double sweep = std::fmod(difference, kFullTurn);
  if (sweep <= 0 && difference != 0) sweep += kFullTurn;

  Entity arc = ArcOfSweep(plane, centre, radius, start, sweep);
  arc.first = PointOnArc(arc, start);
  arc.second = sweep == kFullTurn ? arc.first : PointOnArc(arc, end);
  return arc;
}

Entity MakeSegment(const ViewMatrix& plane, Vec3 first, Vec3 second, double bulge) {
  const Vec3 chord = second - first;
  const double height = std::abs(bulge) * Length(chord) / 2;
  if (!(height >= kLeastRise)) return MakeLine(ToWorld(first, plane), ToWorld(second, plane));

  const Vec3 to_centre = chord * 0.5 + Vec3{-chord.y, chord.x} * ((1 / bulge - bulge) / 4);
  Entity arc = ArcOfSweep(plane, Tidy(first + to_centre), Tidy(Length(to_centre)),
                          ToDegrees(std::atan2(-to_centre.y, -to_centre.x)),
                          ToDegrees(4 * std::atan(bulge)));
  arc.first = ToWorld(first, plane);
  arc.second = ToWorld(second, plane);
  return arc;
}

Entity MakeSpline(Nurbs curve) {
  const std::vector<int> spans = curve.Spans();
  Entity entity = MakeEntity(EntityKind::kSpline, Tidy(curve.At(spans.front(), 0).point),
                             Tidy(curve.At(spans.back(), 1).point));
  entity.spline = std::make_unique<Spline>(std::move(curve));
  return entity;
}

Vec3 PositionOf(const Entity& entity) {
  return entity.kind == EntityKind::kArc ? ToWorld(entity.centre, entity.plane) : entity.first;
}

double PathLength(const Entity& entity) {
  if (entity.kind == EntityKind::kArc) return entity.radius * std::abs(entity.sweep);
  if (entity.kind == EntityKind::kSpline) return entity.spline->PathLength();
  return Length(entity.second - entity.first);
}

Vec3 PointAlong(const Entity& entity, double distance, bool from_second) {
  const double length = PathLength(entity);
  if (distance <= 0) return from_second ? entity.second : entity.first;
  if (!(distance < length - kNothing)) return from_second ? entity.first : entity.second;
  if (from_second) distance = length - distance;

  if (entity.kind == EntityKind::kSpline) return Tidy(entity.spline->PointAt(distance));
  const double share = distance / length;
  if (entity.kind == EntityKind::kArc) {
    return PointOnArc(entity, entity.start_degrees + ToDegrees(entity.sweep * share));
  }
  return Tidy(entity.first + (entity.second - entity.first) * share);
}

}  // namespace zol
