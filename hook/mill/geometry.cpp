#include "hook/mill/geometry.h"

#include <algorithm>
#include <cmath>

#include "hook/capture/contour.h"
#include "hook/capture/previous.h"
#include "hook/capture/views.h"

namespace zol {
namespace {

Vec3 FromOrigin(Vec3 point, const Picked& picked) {
  return SnappedIn(constr_view_n, point) - world_to_view(picked.origin, constr_view_n);
}

}  // namespace

void WriteMillPoints(const Picked& picked, CaptureBuffer& buffer) {
  Previous<Vec3> previous;
  for (const Vec3 position : PositionsOf(picked.chains)) {
    if (previous.Repeats(position)) continue;
    const Vec3 point = FromOrigin(position, picked);
    buffer.Append(keyword::kPoint, {point.x, point.y, point.z});
  }
}

void WriteMillContours(const Picked& picked, CaptureBuffer& buffer) {
  WriteContours(picked.chains, buffer, [&](std::span<const Piece> pieces) {
    for (const Piece& piece : pieces) {
      const Vec3 from = FromOrigin(piece.from, picked);
      const Vec3 to = FromOrigin(piece.to, picked);
      std::vector<double> values = {from.x, from.y, from.z, to.x, to.y, to.z};
      if (piece.element.Is(EntityKind::kArc)) values.push_back(piece.element.entity.radius);
      buffer.Append(MilledKeyword(piece, FacesLikeConstructionView), values);
    }
  });
}

bool WriteIndex(CaptureBuffer& buffer) {
  const ViewMatrix view = get_view_matrix(constr_view_n);
  const double rise = Snap(view.y_axis.z);
  if (Snap(view.x_axis.z) != 0 || rise < 0) return false;

  // The normal of a level view has no direction. In any upright view it lies a quarter turn
  // clockwise from the x axis.
  const double rotation =
      rise == 0 ? DirectionOf({view.x_axis.y, -view.x_axis.x}) : ConstructionPlaneAngle(kTopView);
  const double tilt = std::acos(std::clamp(view.normal.z, -1.0, 1.0)) * kDegreesPerRadian;
  buffer.Append(keyword::kIndex, {rotation + 90, tilt});
  return true;
}

}  // namespace zol
