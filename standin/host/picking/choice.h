#pragma once

#include <optional>
#include <vector>

#include "standin/host/picking/follower.h"

namespace zol {

// The chains that the user puts together click by click.
class Choice {
 public:
  explicit Choice(const Follower& follower) : follower_(follower) {}

  const std::vector<Chain>& chains() const { return chains_; }

  // Whether the next click can work on the newest chain.
  bool open() const { return open_; }
  void Close() { open_ = false; }

  // An entity that the open chain can reach, either way, becomes its last. Any other starts a
  // chain in the direction of `link`.
  void ClickContour(Link link);
  void ClickPoint(int entity);

  // These need a chain, and work on the newest. A reversed contour starts where it ended; unless
  // its last entity was set, it runs on as far as it can.
  void ReverseContour();
  void ReversePoints();
  void TakeBackContour();
  void TakeBackPoint();

 private:
  const Follower& follower_;
  std::vector<Chain> chains_;
  bool open_ = false;
  bool end_is_set_ = false;
};

}  // namespace zol
