#include "tests/hook/fake_host.h"

#include <cmath>
#include <deque>
#include <numbers>

#include "platform/text.h"

namespace zol {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

fake::Host host;
std::deque<_CHAIN> chain_store;
std::deque<ChainElement> element_store;

Vec3 EndOf(const fake::Entity& entity, bool start) {
  return start != entity.reversed ? entity.record.first : entity.record.second;
}

int Deliver(const std::string& call, _CHAIN** list) {
  host.calls.push_back(ToUtf8(call));
  if (!host.chains) return 1;
  for (const auto& entities : *host.chains) {
    _CHAIN& chain = *(*list = &chain_store.emplace_back());
    chain.closed = AllWithin(EndOf(entities.front(), true), EndOf(entities.back(), false), 0.001);
    ChainElement** link = &chain.first;
    for (const fake::Entity& entity : entities) {
      *link = &element_store.emplace_back(ChainElement{&entity, entity.reversed});
      link = &(*link)->next;
    }
    list = &chain.next;
  }
  return kChosen;
}

}  // namespace

namespace fake {

Host& Reset() {
  constr_view_n = kTopView;
  return host = {};
}

Entity Point(Vec3 position) { return {{EntityKind::kPoint, 0, position}}; }

Entity Line(Vec3 first, Vec3 second) { return {{EntityKind::kLine, 0, first, second}}; }

Entity Arc(Vec3 centre, double radius, double start, double sweep, ViewNumber view) {
  const auto at = [=](double distance) {
    const double angle = start * kRadiansPerDegree + std::copysign(distance / radius, sweep);
    return view_to_world(centre + Vec3{std::cos(angle), std::sin(angle)} * radius, view);
  };
  const double radians = sweep * kRadiansPerDegree;
  const double length = std::abs(radians) * radius;
  const Vec3 second = at(std::abs(sweep) == 360 ? 0 : length);
  return {{EntityKind::kArc, 0, at(0), second, centre, radius, radians, view}, length, at};
}

Entity Spline(const std::vector<Vec3>& points) {
  Entity spline{{EntityKind::kSpline, 0, points.front(), points.back()}};
  for (size_t i = 1; i < points.size(); ++i) spline.length += Length(points[i] - points[i - 1]);
  spline.at = [points](double distance) {
    for (size_t i = 1; i < points.size(); ++i) {
      const Vec3 leg = points[i] - points[i - 1];
      if (distance < Length(leg)) return points[i - 1] + leg * (distance / Length(leg));
      distance -= Length(leg);
    }
    return points.back();
  };
  return spline;
}

Entity Reversed(Entity entity) {
  entity.reversed = true;
  return entity;
}

Entity Marked(Entity entity) {
  entity.record.marker = 12;
  return entity;
}

}  // namespace fake

ViewNumber constr_view_n = kTopView;

ViewMatrix get_view_matrix(ViewNumber view) { return host.views.at(view); }

Vec3 world_to_view(Vec3 point, ViewNumber view) {
  const ViewMatrix m = get_view_matrix(view);
  return Vec3{Dot(point, m.x_axis), Dot(point, m.y_axis), Dot(point, m.normal)} + Vec3{};
}

Vec3 view_to_world(Vec3 point, ViewNumber view) {
  const ViewMatrix m = get_view_matrix(view);
  return m.x_axis * point.x + m.y_axis * point.y + m.normal * point.z + Vec3{};
}

__ent get_ent_from_eptr(const db_list_ent_type* entity) { return entity->record; }

void RecordBoundaries_Add_Chain(const std::string& file, const std::string& function, int line,
                                _CHAIN** /*chains*/, int flag) {
  host.calls.push_back(file + " " + function + " " + std::to_string(line) + " " +
                       std::to_string(flag));
}

int chain_it(const std::string& prompt, _CHAIN** chains) {
  return Deliver("chain: " + prompt, chains);
}

int chain_it_point(const std::string& prompt, _CHAIN** chains) {
  return Deliver("pick: " + prompt, chains);
}

void free_chains(_CHAIN** chains) {
  host.calls.emplace_back("free");
  chain_store.clear();
  element_store.clear();
  *chains = nullptr;
}

void point_proc(const std::string& prompt, Vec3* point) {
  host.calls.push_back("origin: " + ToUtf8(prompt));
  *point = host.origin;
}

Creep init_creep(const db_list_ent_type* /*entity*/) { return {}; }

Creep init_creep_info(const db_list_ent_type* /*entity*/, bool from_second) {
  return {from_second};
}

Vec3 creep_along_ent(const db_list_ent_type* entity, const Creep& walk, double distance) {
  distance = std::min(distance, entity->length);
  return entity->at(walk.from_second ? entity->length - distance : distance);
}

Vec2 l_ints(const Line2& a, const Line2& b) {
  const Vec3 u{a.second.x - a.first.x, a.second.y - a.first.y};
  const Vec3 v{b.second.x - b.first.x, b.second.y - b.first.y};
  const double share = Cross({b.first.x - a.first.x, b.first.y - a.first.y}, v).z / Cross(u, v).z;
  return {a.first.x + u.x * share, a.first.y + u.y * share};
}

double v_angle(Vec2 vector) {
  const double angle = std::atan2(vector.y, vector.x);
  return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

}  // namespace zol
