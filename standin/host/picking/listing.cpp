#include "standin/host/picking/listing.h"

#include "platform/numbers.h"
#include "standin/host/drawing/exact.h"

namespace zol {
namespace {

std::string Describe(const Entity& entity) {
  if (entity.kind == EntityKind::kPoint) return "point " + PointText(entity.first);
  const std::string ends = PointText(entity.first) + " to " + PointText(entity.second);
  if (entity.kind == EntityKind::kLine) return "line " + ends;
  if (entity.kind == EntityKind::kSpline) return "spline " + ends;

  const std::string circle =
      "centre " + PointText(PositionOf(entity)) + ", radius " + FormatFixed(entity.radius);
  return ToDegrees(entity.sweep) == kFullTurn ? "circle, " + circle : "arc " + ends + ", " + circle;
}

}  // namespace

std::string PointText(Vec3 point) {
  return "(" + FormatFixed(point.x) + ", " + FormatFixed(point.y) + ", " + FormatFixed(point.z) +
         ")";
}

std::string ListEntities(const Drawing& drawing) {
  std::string text;
  int number = 0;
  for (const Entity& entity : drawing.entities) {
    text += std::to_string(++number) + " " + Describe(entity);
    text += entity.marker == 0 ? "\n" : ", colour " + std::to_string(entity.marker) + "\n";
  }
  return text;
}

std::string ListChains(const Drawing& drawing, std::span<const Chain> chains) {
  std::string text;
  for (const Chain& chain : chains) {
    text += "  chain";
    for (const Link link : chain) {
      text += (link.reversed ? " -" : " ") + std::to_string(link.entity + 1);
    }
    text += chain.size() > 1 && IsClosed(drawing, chain) ? " (closed)\n" : "\n";
  }
  return text;
}

}  // namespace zol
