// Chains, and the rules that hold for them whichever way the user picks.

#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "standin/host/drawing/drawing.h"

namespace zol {

// How far apart two ends may lie and still meet.
inline constexpr double kMeetingDistance = 0.001;

struct Link {
  int entity = 0;  // its index in the drawing
  bool reversed = false;

  bool operator==(const Link&) const = default;
};

inline Link Reversed(Link link) { return {link.entity, !link.reversed}; }

// Never empty.
using Chain = std::vector<Link>;

Vec3 StartOf(const Drawing& drawing, Link link);
Vec3 EndOf(const Drawing& drawing, Link link);

bool Meet(Vec3 a, Vec3 b);
bool IsClosed(const Drawing& drawing, const Chain& chain);

// Whether it can be picked where points are asked for. An arc stands for its centre.
bool IsPointOrArc(const Entity& entity);

// Why these are no contours in this construction view; nothing if they are.
std::optional<std::string> ContourFault(const Drawing& drawing, std::span<const Chain> chains,
                                        ViewNumber view);

}  // namespace zol
