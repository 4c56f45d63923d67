#include <cmath>

#include "hook/capture/contour.h"
#include "hook/capture/views.h"
#include "hook/lathe/c_axis.h"
#include "hook/lathe/driven_tools.h"

namespace zol {
namespace {

std::vector<Element> LinesOf(std::span<const Chain> chains) {
  std::vector<Element> lines;
  for (const Chain& chain : WithoutRepeats(chains)) {
    for (const Element& element : chain) {
      if (element.Is(EntityKind::kLine)) lines.push_back(element);
    }
  }
  return lines;
}

Polar OnFace(Vec3 point) {
  const Vec3 image = SnappedIn(kFaceView, point);
  return ToPolar({image.x, image.y});
}

// A record has one angle, which a line's first point decides. Whether the tool, at that angle and
// shifted by `offset`, meets the second point too, and does so on its own side of the axis.
bool LiesInSlot(Vec3 second, double angle, double offset) {
  const Vec3 point = SnappedIn(kFaceView, second);
  const Vec3 direction{std::cos(angle / kDegreesPerRadian), std::sin(angle / kDegreesPerRadian)};
  return std::abs(Cross(direction, point).z - offset) <= kDrawingTolerance &&
         Snap(Dot(direction, point)) >= 0;
}

}  // namespace

void WriteFaceSlots(const Picked& picked, CaptureBuffer& buffer) {
  for (const Element& line : LinesOf(picked.chains)) {
    const Polar first = OnFace(line.entity.first);
    const double angle = first.radius != 0 ? first.angle : OnFace(line.entity.second).angle;
    if (!LiesInSlot(line.entity.second, angle, /*offset=*/0)) buffer.Fail();
    const double depth = -SnappedIn(kFaceView, line.Start()).z;
    buffer.Append(keyword::kLine,
                  {OnFace(line.Start()).radius, angle, depth, OnFace(line.End()).radius});
  }
}

void WriteCylinderSlots(const Picked& picked, CaptureBuffer& buffer) {
  const double offset = picked.input;
  for (const Element& line : LinesOf(picked.chains)) {
    const auto polar = ReachWithOffset(line.entity.first, offset, Precision::kExact);
    if (polar && LiesInSlot(line.entity.second, polar->angle, offset)) {
      buffer.Append(keyword::kLine,
                    {polar->radius, polar->angle, -line.Start().x, offset, -line.End().x});
    } else {
      buffer.Fail();
    }
  }
}

}  // namespace zol
