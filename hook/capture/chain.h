// What the user has chained or picked, as values.

#pragma once

#include <vector>

#include "host/host.h"

namespace zol {

struct Element {
  bool Is(EntityKind kind) const { return entity.kind == kind; }

  // In the direction of the chain.
  Vec3 Start() const { return reversed ? entity.second : entity.first; }
  Vec3 End() const { return reversed ? entity.first : entity.second; }

  const db_list_ent_type* handle = nullptr;
  __ent entity;
  bool reversed = false;
  double step = 0;  // for a spline: the length of the lines that take its place
};

using Chain = std::vector<Element>;

}  // namespace zol
