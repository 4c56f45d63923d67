#include "bench/measure.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace zol {

Sandbox SandboxInMemory() {
  setenv("TMPDIR", "/dev/shm", 1);
  return {};
}

Cost RunAlone(benchmark::State& state, const std::function<bool()>& work) {
  malloc_trim(0);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) _exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);

  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0) {
    state.SkipWithError("the run failed");
  }
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
  return {time.count(), static_cast<double>(usage.ru_maxrss) * 1024 / 1e6};
}

}  // namespace zol
