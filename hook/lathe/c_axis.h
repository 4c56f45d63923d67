// Positions about the spindle axis, which is the world's x axis. Angles are degrees.

#pragma once

#include <optional>

#include "host/vector.h"

namespace zol {

struct Polar {
  double radius = 0;
  double angle = 0;  // counter-clockwise from +x towards +y, 0 to 360; 0 on the axis itself

  bool operator==(const Polar&) const = default;
};

Polar ToPolar(Vec2 point);

// A point of view 5 as the control wants it: x and y, or radius and angle.
Vec2 FaceCoordinates(Vec3 point, bool xy_output);

// The radius and the C angle at which a tool that is shifted by `offset` along the Y axis meets a
// world point. Nothing if the point is closer to the axis than the offset. With kSnapped, a
// position less than the controls' resolution off a quarter turn is put on it.
enum class Precision { kExact, kSnapped };
std::optional<Polar> ReachWithOffset(Vec3 point, double offset, Precision precision);

// With the C axis turned to `angle`: a world point's Y coordinate, across that direction.
double AcrossDirection(Vec3 point, double angle);

// The point's distance along the direction, without a sign, given that Y coordinate.
double AlongDirection(Vec3 point, double across);

}  // namespace zol
