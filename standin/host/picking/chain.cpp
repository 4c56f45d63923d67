#include "standin/host/picking/chain.h"

#include "standin/host/drawing/exact.h"

namespace zol {

Vec3 StartOf(const Drawing& drawing, Link link) {
  const Entity& entity = drawing.entities[link.entity];
  return link.reversed ? entity.second : entity.first;
}

Vec3 EndOf(const Drawing& drawing, Link link) { return StartOf(drawing, Reversed(link)); }

bool Meet(Vec3 a, Vec3 b) { return Tidy(Length(a - b)) <= kMeetingDistance; }

bool IsClosed(const Drawing& drawing, const Chain& chain) {
  return Meet(StartOf(drawing, chain.front()), EndOf(drawing, chain.back()));
}

bool IsPointOrArc(const Entity& entity) {
  return entity.kind == EntityKind::kPoint || entity.kind == EntityKind::kArc;
}

std::optional<std::string> ContourFault(const Drawing& drawing, std::span<const Chain> chains,
                                        ViewNumber view) {
  const ViewMatrix plane = drawing.views.MatrixOf(view);
  for (const Chain& chain : chains) {
    for (const Link link : chain) {
      const Entity& entity = drawing.entities[link.entity];
      if (entity.kind == EntityKind::kArc && !AreParallel(entity.plane, plane)) {
        return "arc " + std::to_string(link.entity + 1) +
               " is not parallel to the construction plane: change the view";
      }
    }
  }
  return std::nullopt;
}

}  // namespace zol
