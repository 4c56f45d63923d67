#include "standin/host/picking/follower.h"

#include <algorithm>
#include <bit>

namespace zol {
namespace {

constexpr double kReach = 1.01 * kMeetingDistance;

// So wide that most points have all within reach in their own cell.
constexpr double kCellWidth = 10 * kMeetingDistance;

// Distant cells may share a number, which only costs a comparison.
uint64_t CellOf(Vec3 point) {
  constexpr uint64_t kMixer = 0x9E3779B97F4A7C15;
  uint64_t cell = 0;
  for (const double coordinate : {point.x, point.y, point.z}) {
    const double place = std::floor(coordinate / kCellWidth + 0.5);
    cell = std::rotl((cell ^ std::bit_cast<uint64_t>(place)) * kMixer, 29);
  }
  return cell;
}

}  // namespace

Follower::Follower(const Drawing& drawing) : drawing_(drawing) {
  int index = 0;
  for (const Entity& entity : drawing.entities) {
    if (!Meet(entity.first, entity.second)) {
      entries_.push_back({CellOf(entity.first), {index, false}});
      entries_.push_back({CellOf(entity.second), {index, true}});
    }
    ++index;
  }
  std::ranges::sort(entries_, {}, &Entry::cell);
}

Chain Follower::Follow(Link start, std::optional<int> last) const {
  Chain chain = {start};
  std::vector<bool> taken(drawing_.entities.size());
  while (chain.back().entity != last && !IsClosed(drawing_, chain)) {
    taken[chain.back().entity] = true;
    const auto next = Successor(chain.back());
    if (!next || taken[next->entity]) break;
    chain.push_back(*next);
  }
  return chain;
}

std::optional<Link> Follower::Successor(Link link) const {
  const Vec3 end = EndOf(drawing_, link);
  std::optional<Link> found;
  std::optional<uint64_t> searched;
  for (int corner = 0; corner < 8; ++corner) {
    const auto side = [&](int axis) { return (corner >> axis & 1) != 0 ? kReach : -kReach; };
    const uint64_t cell = CellOf(end + Vec3{side(0), side(1), side(2)});
    if (cell == searched) continue;
    searched = cell;

    auto entry = std::ranges::lower_bound(entries_, cell, {}, &Entry::cell);
    for (; entry != entries_.end() && entry->cell == cell; ++entry) {
      const Link next = entry->link;
      if (next.entity == link.entity || !Meet(StartOf(drawing_, next), end)) continue;
      if (found && found != next) return std::nullopt;
      found = next;
    }
  }
  return found;
}

}  // namespace zol
