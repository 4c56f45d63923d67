#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "tests/support/sandbox.h"

namespace zol {

// On a RAM disk, so that the figures are the program's and not the disk's.
Sandbox SandboxInMemory();

struct Cost {
  double seconds = 0;
  double peak_megabytes = 0;
};

// In a process of its own no run finds memory that the run before has made ready, and the peak is
// this run's. The peak includes what the process inherits.
Cost RunAlone(benchmark::State& state, const std::function<bool()>& work);

}  // namespace zol
