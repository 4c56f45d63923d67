// Positions and angles as the views of the host give them.

#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "hook/capture/chain.h"

namespace zol {

inline constexpr double kDegreesPerRadian = 57.29577951308233;

// How far a drawing may stray from the fillet or the slot that a record makes of it.
inline constexpr double kDrawingTolerance = 0.01;

// 0 for a value below the controls' resolution. It is always +0, which prints as "-0.000" once
// it is negated: the merges rely on every zero of a column having the same text.
inline double Snap(double value) { return std::abs(value * 1000) < 1 ? 0 : value; }

// A world point in a view, snapped.
Vec3 SnappedIn(ViewNumber view, Vec3 point);

// An arc's centre in the world.
Vec3 CentreOf(const __ent& arc);

// The world positions of the picked points and of the picked arcs' centres, in order.
std::vector<Vec3> PositionsOf(std::span<const Chain> chains);

// Whether the view's normal is that of the construction view.
bool FacesLikeConstructionView(ViewNumber view);

// Degrees from the x axis, counter-clockwise, from 0 to below 360.
double DirectionOf(Vec2 vector);

// The direction of the construction view's normal as seen in `view`.
double ConstructionPlaneAngle(ViewNumber view);

}  // namespace zol
