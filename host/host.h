// All that the hooks ask of the CAD host. The library ZolHostApi implements it, and is the only
// piece to write anew for another host. Every call is made on the host's user-interface thread.

#pragma once

#include <cstdint>
#include <string>

#include "host/vector.h"

namespace zol {

// Views are numbered. They share the world's origin.
using ViewNumber = int16_t;
inline constexpr ViewNumber kTopView = 1;   // the world
inline constexpr ViewNumber kFaceView = 5;  // x = world y, y = world z, normal = world x

// The current construction view. The user may change it during any pick.
extern ViewNumber constr_view_n;

// The rows of a view's matrix: unit vectors in world coordinates.
struct ViewMatrix {
  Vec3 x_axis;
  Vec3 y_axis;
  Vec3 normal;

  bool operator==(const ViewMatrix&) const = default;
};

ViewMatrix get_view_matrix(ViewNumber view);
Vec3 world_to_view(Vec3 point, ViewNumber view);
Vec3 view_to_world(Vec3 point, ViewNumber view);

// An entity of the drawing. The host owns it, and keeps it for as long as the hook runs.
struct db_list_ent_type;

enum class EntityKind : int32_t { kPoint = 1, kLine = 2, kArc = 4, kSpline = 128 };

// What the hooks know of an entity.
struct __ent {
  EntityKind kind{};  // the host may have further kinds
  uint8_t marker = 0;
  Vec3 first;   // in the world; a point's position
  Vec3 second;  // in the world
  // Arcs only.
  Vec3 centre;  // in the arc's own view
  double radius = 0;
  double sweep = 0;  // radians, positive counter-clockwise in the arc's own view
  ViewNumber view = 0;
};

__ent get_ent_from_eptr(const db_list_ent_type* entity);

struct ChainElement {
  const db_list_ent_type* entity = nullptr;
  bool reversed = false;  // chained from its second point to its first
  ChainElement* previous = nullptr;
  ChainElement* next = nullptr;
};

struct _CHAIN {
  ChainElement* first = nullptr;
  bool closed = false;
  _CHAIN* next = nullptr;
};

// Tells the host, before a chaining, who asks for it.
void RecordBoundaries_Add_Chain(const std::string& file, const std::string& function, int line,
                                _CHAIN** chains, int flag);

// The user chains contours, or picks points and arcs. The result is kChosen unless they cancel;
// `chains` may be null even then. The caller hands it to free_chains in every case.
inline constexpr int kChosen = 0;
int chain_it(const std::string& prompt, _CHAIN** chains);
int chain_it_point(const std::string& prompt, _CHAIN** chains);

// Frees the list, which may be empty, and sets `chains` to null.
void free_chains(_CHAIN** chains);

// The user picks a position in the world. If they cancel, `point` stays as it is.
void point_proc(const std::string& prompt, Vec3* point);

// A walk along a line, an arc or a spline.
struct Creep {
  bool from_second = false;
};

// The walk from the first point, and the one from the point that `from_second` names.
Creep init_creep(const db_list_ent_type* entity);
Creep init_creep_info(const db_list_ent_type* entity, bool from_second);

// The world point at this path distance from the walk's start; its end for any distance beyond.
Vec3 creep_along_ent(const db_list_ent_type* entity, const Creep& walk, double distance);

// The infinite line through two points.
struct Line2 {
  Vec2 first;
  Vec2 second;
};

// Where two lines cross. They must not be parallel.
Vec2 l_ints(const Line2& a, const Line2& b);

// Radians from the x axis, counter-clockwise, from 0 up to 2 pi; 0 for the zero vector.
double v_angle(Vec2 vector);

}  // namespace zol
