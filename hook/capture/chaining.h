// The steps of a selection that involve the user.

#pragma once

#include <vector>

#include "hook/capture/chain.h"
#include "hook/capture/selection.h"
#include "hook/core/hook.h"

namespace zol {

// Has the user chain or pick in the host, and holds the host's list until it goes out of scope.
class Chaining {
 public:
  Chaining(const Hook& hook, const Selection& selection);
  Chaining(const Chaining&) = delete;
  Chaining& operator=(const Chaining&) = delete;
  ~Chaining() { free_chains(&list_); }

  // Whether the user chose anything.
  bool chosen() const { return chosen_; }

  // The chains that the selection takes. It complains of each one that it refuses, and asks for
  // the step of each spline that it will walk.
  std::vector<Chain> TakeChains() const;

 private:
  const TextTable& texts_;
  Picking picking_;
  _CHAIN* list_ = nullptr;
  bool chosen_ = false;
};

}  // namespace zol
