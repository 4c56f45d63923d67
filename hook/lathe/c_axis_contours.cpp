#include <numbers>

#include "hook/capture/contour.h"
#include "hook/capture/views.h"
#include "hook/lathe/c_axis.h"
#include "hook/lathe/driven_tools.h"

namespace zol {
namespace {

bool IsStep(const Piece& piece) { return piece.element.Is(EntityKind::kSpline); }

bool FacesUp(ViewNumber view) { return get_view_matrix(view).normal.z >= 0; }

void WritePlaneContours(const Picked& picked, CaptureBuffer& buffer, ValueOrder order,
                        bool (*seen_from_front)(ViewNumber),
                        const std::function<PlaneValues(const Piece&)>& convert) {
  WriteContours(picked.chains, buffer, [&](std::span<const Piece> pieces) {
    for (const Piece& piece : pieces) {
      PlaneValues values = convert(piece);
      if (piece.element.Is(EntityKind::kArc)) values.radius = piece.element.entity.radius;
      AppendInOrder(buffer, MilledKeyword(piece, seen_from_front), values, order);
    }
  });
}

}  // namespace

void WriteFaceContours(const Picked& picked, CaptureBuffer& buffer, ValueOrder order) {
  const auto on_face = [&](Vec3 point) {
    return FaceCoordinates(SnappedIn(kFaceView, point), picked.options.XYOutput);
  };
  WritePlaneContours(picked, buffer, order, FacesLikeConstructionView, [&](const Piece& piece) {
    const Vec3 start = IsStep(piece) ? piece.from : piece.element.Start();
    return PlaneValues{on_face(piece.from), on_face(piece.to), -SnappedIn(kFaceView, start).z};
  });
}

// The cylinder is drawn unrolled: y is the length along the circumference, and z the radius at
// which that is measured.
void WriteCylinderContours(const Picked& picked, CaptureBuffer& buffer, ValueOrder order) {
  const auto on_cylinder = [&](Vec3 point) {
    if (Snap(point.z) == 0) buffer.Fail();
    return Vec2{-point.x, -(point.y * 180 / (point.z * std::numbers::pi))};
  };
  WritePlaneContours(picked, buffer, order, FacesUp, [&](const Piece& piece) {
    const Vec3 first = IsStep(piece) ? piece.from : piece.element.entity.first;
    return PlaneValues{on_cylinder(piece.from), on_cylinder(piece.to), first.z};
  });
}

// The plane is parallel to the construction plane.
void WriteYAxisContours(const Picked& picked, CaptureBuffer& buffer, ValueOrder order) {
  const double angle = ConstructionPlaneAngle(kFaceView);
  const auto in_plane = [&](Vec3 point) {
    return Vec2{-point.x, Snap(AcrossDirection(point, angle))};
  };
  const auto level = [&](const Piece& piece) {
    const __ent& entity = piece.element.entity;
    if (angle == 0) return IsStep(piece) ? piece.to.y : entity.first.y;
    const Vec3 second = IsStep(piece) ? piece.to : entity.second;
    return AlongDirection(second, in_plane(second).y);
  };
  WritePlaneContours(picked, buffer, order, FacesLikeConstructionView, [&](const Piece& piece) {
    return PlaneValues{in_plane(piece.from), in_plane(piece.to), level(piece), angle};
  });
}

}  // namespace zol
