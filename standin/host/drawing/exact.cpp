#include "standin/host/drawing/exact.h"

#include <numbers>

namespace zol {

double Tidy(double value) {
  constexpr double kSteps = 1e6;
  constexpr double kNoise = 1e-10;
  const double round = std::nearbyint(value * kSteps) / kSteps;
  return (std::abs(round - value) <= kNoise ? round : value) + 0.0;  // -0 + 0 is 0
}

Vec3 Tidy(Vec3 point) { return {Tidy(point.x), Tidy(point.y), Tidy(point.z)}; }

double ToRadians(double degrees) { return degrees / 180 * std::numbers::pi; }

double ToDegrees(double radians) { return Tidy(radians / std::numbers::pi * 180); }

Vec3 Direction(double degrees) {
  const double angle = std::remainder(Tidy(degrees), kFullTurn);
  const double quarters = std::nearbyint(angle / 90);
  const double rest = ToRadians(angle - quarters * 90);
  const double cos = std::cos(rest);
  const double sin = std::sin(rest);
  if (quarters == 0) return {cos, sin};
  if (quarters == 1) return {-sin, cos};
  if (quarters == -1) return {sin, -cos};
  return {-cos, -sin};
}

std::optional<Vec3> UnitVector(Vec3 vector) {
  const double length = Length(vector);
  if (!std::isnormal(length * length)) return std::nullopt;
  return Tidy({vector.x / length, vector.y / length, vector.z / length});
}

bool IsFinite(Vec3 point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}  // namespace zol
