#include "hook/contour.h"
#include "hook/lathe/c_axis.h"
#include "hook/lathe/driven_tools.h"
#include "hook/views.h"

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

// One angle and two radii cannot describe such a line.
bool CrossesAxis(const __ent& line) {
  const Vec3 first = SnappedIn(kFaceView, line.first);
  const Vec3 second = SnappedIn(kFaceView, line.second);
  return first.x * second.x + first.y * second.y < 0;
}

}  // namespace

void WriteFaceSlots(const Picked& picked, CaptureBuffer& buffer) {
  for (const Element& line : LinesOf(picked.chains)) {
    if (CrossesAxis(line.entity)) buffer.Fail();
    const Polar first = OnFace(line.entity.first);
    const double angle = first.radius != 0 ? first.angle : OnFace(line.entity.second).angle;
    const double depth = -SnappedIn(kFaceView, line.Start()).z;
    buffer.Append(keyword::kLine,
                  {OnFace(line.Start()).radius, angle, depth, OnFace(line.End()).radius});
  }
}

void WriteCylinderSlots(const Picked& picked, CaptureBuffer& buffer) {
  const double offset = picked.input;
  for (const Element& line : LinesOf(picked.chains)) {
    if (const auto polar = ReachWithOffset(line.entity.first, offset, Precision::kExact)) {
      buffer.Append(keyword::kLine,
                    {polar->radius, polar->angle, -line.Start().x, offset, -line.End().x});
    } else {
      buffer.Fail();
    }
  }
}

}  // namespace zol
