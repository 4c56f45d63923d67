// A host without a drawing or a user. It hands out whatever chains a test gives it, sound or not,
// and lets the test set its views.

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"

namespace zol {

struct db_list_ent_type {
  __ent record;
  double length = 0;
  std::function<Vec3(double distance)> at;
  bool reversed = false;
};

namespace fake {

using Entity = db_list_ent_type;

inline constexpr ViewNumber kBottomView = 4;  // x = -world x, y = world y
inline constexpr ViewNumber kOwnView = 9;     // for a test to set

Entity Point(Vec3 position);
Entity Line(Vec3 first, Vec3 second);
// Centre and angles (degrees) are those of `view`.
Entity Arc(Vec3 centre, double radius, double start, double sweep, ViewNumber view = kTopView);
// It runs straight from point to point.
Entity Spline(const std::vector<Vec3>& points);
Entity Reversed(Entity entity);
Entity Marked(Entity entity);

using Chains = std::vector<std::vector<Entity>>;

struct Host {
  std::map<ViewNumber, ViewMatrix> views = {
      {kTopView, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {kBottomView, {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}},
      {kFaceView, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
  };
  std::optional<Chains> chains;  // nothing: the user cancels
  Vec3 origin;
  std::vector<std::string> calls;  // all that would involve the user, and the freeing
};

// A fresh host, with view 1 as the construction view.
Host& Reset();

}  // namespace fake
}  // namespace zol
