// Arithmetic that keeps round numbers round. The hooks compare exactly and print the sign of a
// zero, so a stray 1e-16 would show in a program, and not in the same way on every system.

#pragma once

#include <optional>

#include "host/vector.h"

namespace zol {

inline constexpr double kFullTurn = 360;

// The nearest number of six decimals if only rounding errors part `value` from it, else `value`.
// Never -0.
double Tidy(double value);
Vec3 Tidy(Vec3 point);

double ToRadians(double degrees);
double ToDegrees(double radians);

// The unit vector at this angle in the xy plane; exact at every multiple of 90 degrees.
Vec3 Direction(double degrees);

// Nothing for a vector that is too short or too long to have a direction.
std::optional<Vec3> UnitVector(Vec3 vector);

bool IsFinite(Vec3 point);

}  // namespace zol
