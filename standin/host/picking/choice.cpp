#include "standin/host/picking/choice.h"

#include <algorithm>

namespace zol {

void Choice::ClickContour(Link link) {
  if (open_) {
    const Link start = chains_.back().front();
    for (const Link way : {start, Reversed(start)}) {
      Chain chain = follower_.Follow(way, link.entity);
      if (chain.back().entity != link.entity) continue;
      chains_.back() = std::move(chain);
      end_is_set_ = true;
      return;
    }
  }
  chains_.push_back(follower_.Follow(link));
  open_ = true;
  end_is_set_ = false;
}

void Choice::ClickPoint(int entity) {
  if (!open_) chains_.emplace_back();
  open_ = true;
  // A double click must not drill twice.
  Chain& chain = chains_.back();
  if (std::ranges::count(chain, entity, &Link::entity) == 0) chain.push_back({entity});
}

void Choice::ReverseContour() {
  Chain& chain = chains_.back();
  const auto last = end_is_set_ ? std::optional(chain.front().entity) : std::nullopt;
  chain = follower_.Follow(Reversed(chain.back()), last);
}

void Choice::ReversePoints() { std::ranges::reverse(chains_.back()); }

void Choice::TakeBackContour() {
  chains_.pop_back();
  open_ = false;
  end_is_set_ = true;  // the chain before it is finished
}

void Choice::TakeBackPoint() {
  chains_.back().pop_back();
  open_ = !chains_.back().empty();
  if (!open_) chains_.pop_back();
}

}  // namespace zol
