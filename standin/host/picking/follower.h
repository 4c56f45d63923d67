#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "standin/host/picking/chain.h"

namespace zol {

// Finds chains along meeting ends. The drawing must outlive it and keep its entities.
class Follower {
 public:
  explicit Follower(const Drawing& drawing);

  // The chain from `start` up to the entity `last`, a branch, a gap or its own start. Points,
  // circles and whatever else ends where it starts lead nowhere, and make no branch either.
  Chain Follow(Link start, std::optional<int> last = std::nullopt) const;

 private:
  struct Entry {
    uint64_t cell = 0;  // where in space the link starts
    Link link;
  };

  // The only link that goes on from the end of `link`, if there is just one.
  std::optional<Link> Successor(Link link) const;

  const Drawing& drawing_;
  std::vector<Entry> entries_;  // by cell
};

}  // namespace zol
