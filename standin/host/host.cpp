#include "host/host.h"

#include <numbers>
#include <utility>

#include "standin/host/drawing/exact.h"
#include "standin/host/picking/picker.h"

namespace zol {
namespace {

constexpr int kCancelled = 1;

const Drawing* bound_drawing = nullptr;
Picker* bound_picker = nullptr;

// Each list's elements are one array, so that a long contour is one allocation.
_CHAIN* NewChain(const Chain& chain) {
  auto* elements = new ChainElement[chain.size()];
  for (size_t i = 0; i < chain.size(); ++i) {
    elements[i] = {.entity = &bound_drawing->entities[chain[i].entity],
                   .reversed = chain[i].reversed,
                   .previous = i > 0 ? &elements[i - 1] : nullptr,
                   .next = i + 1 < chain.size() ? &elements[i + 1] : nullptr};
  }
  return new _CHAIN{.first = elements, .closed = IsClosed(*bound_drawing, chain)};
}

int Pick(const std::string& prompt, Picker::Wanted wanted, _CHAIN** chains) {
  *chains = nullptr;
  if (bound_picker == nullptr) return kCancelled;
  const auto picked = bound_picker->PickChains(prompt, wanted);
  if (!picked) return kCancelled;
  for (const Chain& chain : *picked) {
    *chains = NewChain(chain);
    chains = &(*chains)->next;
  }
  return kChosen;
}

}  // namespace

HostBinding::HostBinding(const Drawing& drawing, Picker& picker) {
  bound_drawing = &drawing;
  bound_picker = &picker;
}

HostBinding::~HostBinding() {
  bound_drawing = nullptr;
  bound_picker = nullptr;
  constr_view_n = kTopView;
}

ViewNumber constr_view_n = kTopView;

ViewMatrix get_view_matrix(ViewNumber view) {
  static const Views standard;
  return (bound_drawing != nullptr ? bound_drawing->views : standard).MatrixOf(view);
}

Vec3 world_to_view(Vec3 point, ViewNumber view) { return ToView(point, get_view_matrix(view)); }

Vec3 view_to_world(Vec3 point, ViewNumber view) { return ToWorld(point, get_view_matrix(view)); }

__ent get_ent_from_eptr(const db_list_ent_type* entity) { return *entity; }

// This host keeps no record of who asks.
void RecordBoundaries_Add_Chain(const std::string& /*file*/, const std::string& /*function*/,
                                int /*line*/, _CHAIN** /*chains*/, int /*flag*/) {}

int chain_it(const std::string& prompt, _CHAIN** chains) {
  return Pick(prompt, Picker::Wanted::kContours, chains);
}

int chain_it_point(const std::string& prompt, _CHAIN** chains) {
  return Pick(prompt, Picker::Wanted::kPoints, chains);
}

void free_chains(_CHAIN** chains) {
  while (*chains != nullptr) {
    const _CHAIN* chain = std::exchange(*chains, (*chains)->next);
    delete[] chain->first;
    delete chain;
  }
}

void point_proc(const std::string& prompt, Vec3* point) {
  if (bound_picker != nullptr) *point = bound_picker->PickOrigin(prompt).value_or(*point);
}

Creep init_creep(const db_list_ent_type* entity) { return init_creep_info(entity, false); }

Creep init_creep_info(const db_list_ent_type* /*entity*/, bool from_second) {
  return {from_second};
}

Vec3 creep_along_ent(const db_list_ent_type* entity, const Creep& walk, double distance) {
  return PointAlong(*entity, distance, walk.from_second);
}

Vec2 l_ints(const Line2& a, const Line2& b) {
  const Vec3 start = {a.first.x, a.first.y};
  const Vec3 along_a = Vec3{a.second.x, a.second.y} - start;
  const Vec3 along_b = {b.second.x - b.first.x, b.second.y - b.first.y};
  const Vec3 gap = Vec3{b.first.x, b.first.y} - start;
  const Vec3 point = Tidy(start + along_a * (Cross(gap, along_b).z / Cross(along_a, along_b).z));
  return {point.x, point.y};
}

double v_angle(Vec2 vector) {
  constexpr double kTwoPi = 2 * std::numbers::pi;
  // Adding zero turns -0, which atan2 tells from 0, into 0.
  const double angle = std::atan2(vector.y + 0.0, vector.x + 0.0);
  return angle < 0 ? std::fmod(angle + kTwoPi, kTwoPi) : angle;
}

}  // namespace zol
