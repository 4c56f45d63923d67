#include <utility>

#include "hook/capture/previous.h"
#include "hook/capture/views.h"
#include "hook/lathe/c_axis.h"
#include "hook/lathe/driven_tools.h"

namespace zol {
namespace {

PlaneValues InYAxisPlane(Vec3 position, double angle) {
  const double across = AcrossDirection(position, angle);
  return {.from = {-position.x, across},
          .level = angle == 0 ? position.y : AlongDirection(position, across),
          .angle = angle};
}

}  // namespace

void WriteFacePoints(const Picked& picked, CaptureBuffer& buffer, ValueOrder order) {
  const bool xy = picked.options.XYOutput;
  Previous<Vec3> previous;
  for (const Vec3 position : PositionsOf(picked.chains)) {
    const Vec3 point = SnappedIn(kFaceView, position);
    if (previous.Repeats(point)) continue;
    AppendInOrder(buffer, xy ? keyword::kPointXY : keyword::kPointXC,
                  {.from = FaceCoordinates(point, xy), .level = -point.z}, order);
  }
}

void WriteCylinderPoints(const Picked& picked, CaptureBuffer& buffer) {
  const double offset = picked.input;
  Previous<std::pair<Polar, double>> previous;
  for (const Vec3 position : PositionsOf(picked.chains)) {
    const auto polar = ReachWithOffset(position, offset, Precision::kSnapped);
    if (!polar) {
      buffer.Fail();
    } else if (!previous.Repeats({*polar, position.x})) {
      buffer.Append(keyword::kPointZC, {polar->radius, polar->angle, -position.x, offset});
    }
  }
}

void WriteYAxisPoints(const Picked& picked, CaptureBuffer& buffer, ValueOrder order) {
  Previous<PlaneValues> previous;
  for (const Vec3 position : PositionsOf(picked.chains)) {
    const PlaneValues values = InYAxisPlane(position, picked.input);
    if (!previous.Repeats(values)) AppendInOrder(buffer, keyword::kPointZY, values, order);
  }
}

void WriteYAxisHoles(const Picked& picked, CaptureBuffer& buffer, ValueOrder order) {
  Previous<Vec2> previous;
  for (const Vec3 position : PositionsOf(picked.chains)) {
    PlaneValues values = InYAxisPlane(position, picked.input);
    values.from.y = Snap(values.from.y);
    if (!previous.Repeats(values.from)) AppendInOrder(buffer, keyword::kPointZY, values, order);
  }
}

}  // namespace zol
