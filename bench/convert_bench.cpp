// The converter from program file to MAD file, on a RAM disk. Its time is to be linear in the
// file's size. For a body of 3,200,000 bytes it may take four times as long as basenc, which only
// turns the bytes into hex, and 32 MB of memory.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "bench/measure.h"
#include "platform/files.h"
#include "platform/library.h"
#include "tests/convert/programs.h"

namespace zol {
namespace {

constexpr int64_t kLargestBody = 3'200'000;
constexpr char kProgram[] = R"(C:\4711.M3M)";
constexpr char kMadFile[] = R"(C:\4711.mad)";

void WriteProgram(size_t body) {
  Sandbox::Write(kProgram, ProgramHeader(250, "WELLE") + Counting(body));
  RemoveFile(kMadFile);
}

// As a hook does it: load, call, free.
bool Convert() {
  const auto library = Library::Load(R"(C:\ZOL\KONVERT\ZolMadConv.dll)");
  if (!library) return false;
  library->Find<std::string(std::string, std::string)>("Maz2MadStart")(kProgram, "M32");
  return PathExists(kMadFile);
}

bool ExecuteBasenc(const std::filesystem::path& input, const std::filesystem::path& output) {
  const int file = creat(output.c_str(), S_IRUSR | S_IWUSR);
  if (file < 0 || dup2(file, STDOUT_FILENO) < 0) return false;
  execlp("basenc", "basenc", "--base16", "-w", "120", input.c_str(), nullptr);
  return false;
}

void MadConversionBySize(benchmark::State& state) {
  const Sandbox sandbox = SandboxInMemory();
  for ([[maybe_unused]] auto iteration : state) {
    WriteProgram(state.range(0));
    state.SetIterationTime(RunAlone(state, Convert).seconds);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(MadConversionBySize)
    ->DenseRange(kLargestBody / 4, kLargestBody, kLargestBody / 4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The two take turns, so that a busy machine slows both alike.
void MadConversionAgainstBasenc(benchmark::State& state) {
  const Sandbox sandbox = SandboxInMemory();
  const auto input = sandbox.Native("C/4711.M3M");
  const auto output = sandbox.Native("C/4711.hex");
  Cost converter;
  double basenc_seconds = 0;
  for ([[maybe_unused]] auto iteration : state) {
    WriteProgram(kLargestBody);
    remove(output);
    basenc_seconds += RunAlone(state, [&] { return ExecuteBasenc(input, output); }).seconds;

    const Cost cost = RunAlone(state, Convert);
    state.SetIterationTime(cost.seconds);
    converter.seconds += cost.seconds;
    converter.peak_megabytes = std::max(converter.peak_megabytes, cost.peak_megabytes);
  }
  state.counters["times_basenc"] = converter.seconds / basenc_seconds;
  state.counters["peak_MB"] = converter.peak_megabytes;
}
BENCHMARK(MadConversionAgainstBasenc)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zol
