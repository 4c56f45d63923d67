#include "hook/capture/views.h"

namespace zol {

Vec3 SnappedIn(ViewNumber view, Vec3 point) {
  const Vec3 image = world_to_view(point, view);
  return {Snap(image.x), Snap(image.y), Snap(image.z)};
}

Vec3 CentreOf(const __ent& arc) { return view_to_world(arc.centre, arc.view); }

std::vector<Vec3> PositionsOf(std::span<const Chain> chains) {
  std::vector<Vec3> positions;
  for (const Chain& chain : chains) {
    for (const Element& element : chain) {
      if (element.Is(EntityKind::kPoint)) positions.push_back(element.entity.first);
      if (element.Is(EntityKind::kArc)) positions.push_back(CentreOf(element.entity));
    }
  }
  return positions;
}

bool FacesLikeConstructionView(ViewNumber view) {
  constexpr double kTolerance = 0.001;
  return AllWithin(get_view_matrix(constr_view_n).normal, get_view_matrix(view).normal, kTolerance);
}

double DirectionOf(Vec2 vector) {
  const double angle = v_angle(vector) * kDegreesPerRadian;
  return angle >= 360 ? angle - 360 : angle;
}

double ConstructionPlaneAngle(ViewNumber view) {
  const Vec3 normal = world_to_view(view_to_world({0, 0, 1}, constr_view_n), view);
  return DirectionOf({normal.x, normal.y});
}

}  // namespace zol
