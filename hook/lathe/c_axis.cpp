#include "hook/lathe/c_axis.h"

#include <algorithm>
#include <cmath>

#include "hook/capture/views.h"

namespace zol {
namespace {

double PolarAngle(Vec2 point) {
  if (point.y == 0) return point.x < 0 ? 180 : 0;
  return (point.y > 0 ? 90 : 270) - std::atan(point.x / point.y) * kDegreesPerRadian;
}

double SquaredRadius(Vec3 point) { return point.y * point.y + point.z * point.z; }

// Rounding can leave a square just below zero.
double Root(double square) { return std::sqrt(std::max(square, 0.0)); }

// A world point's angle about the axis, less half a turn if it lies below the axis (z < 0).
double UpperAngle(Vec3 point) {
  return PolarAngle(point.z < 0 ? Vec2{-point.y, -point.z} : Vec2{point.y, point.z});
}

}  // namespace

Polar ToPolar(Vec2 point) {
  return {std::sqrt(point.x * point.x + point.y * point.y), PolarAngle(point)};
}

Vec2 FaceCoordinates(Vec3 point, bool xy_output) {
  if (xy_output) return {point.x, point.y};
  const Polar polar = ToPolar({point.x, point.y});
  return {polar.radius, polar.angle};
}

std::optional<Polar> ReachWithOffset(Vec3 point, double offset, Precision precision) {
  const bool snapped = precision == Precision::kSnapped;
  if (offset == 0) {
    return ToPolar(snapped ? Vec2{Snap(point.y), Snap(point.z)} : Vec2{point.y, point.z});
  }
  constexpr double kRounding = 1e-9;
  if (std::sqrt(SquaredRadius(point)) < std::abs(offset) - kRounding) return std::nullopt;

  const double radius = Root(SquaredRadius(point) - offset * offset);
  const double turned_back = UpperAngle(point) - std::atan(offset / radius) * kDegreesPerRadian;
  const double angle = turned_back / kDegreesPerRadian;
  const double side = point.z < 0 ? -1 : 1;
  const Vec2 direction{side * std::cos(angle), side * std::sin(angle)};

  // The tool touches the point at radius 0, and only the direction is left to tell the angle.
  if (Snap(radius) == 0) return Polar{0, PolarAngle({Snap(direction.x), Snap(direction.y)})};

  Vec2 reached{radius * direction.x, radius * direction.y};
  if (snapped && Snap(reached.y) == 0) reached = {point.y, 0};
  if (snapped && Snap(reached.x) == 0) reached = {0, point.z};
  return ToPolar(reached);
}

double AcrossDirection(Vec3 point, double angle) {
  if (angle == 0) return point.z;
  if (point.y == 0 && point.z == 0) return 0;
  const double across =
      std::sin((UpperAngle(point) - angle) / kDegreesPerRadian) * std::sqrt(SquaredRadius(point));
  return point.z < 0 ? -across : across;
}

double AlongDirection(Vec3 point, double across) {
  return Root(SquaredRadius(point) - across * across);
}

}  // namespace zol
