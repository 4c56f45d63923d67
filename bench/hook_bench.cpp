// A contour of 100,000 elements may take 1 second and 200 MB, 1,000 macros 0.2 seconds, and ten
// times the work 13 times as long.

#include <fcntl.h>
#include <unistd.h>

#include <sstream>

#include "bench/measure.h"
#include "hook/program/program.h"
#include "platform/files.h"
#include "tests/support/profiles.h"
#include "tests/support/rows.h"

namespace zol {
namespace {

constexpr char kMacro[] = R"(C:\ZOL\T32\Welle.tba)";
constexpr char kProgram[] = R"(C:\ZOL\4711.t6m)";

// Each run must leave at least so many rows in the file `result`.
void Measure(benchmark::State& state, const char* result, int64_t rows,
             const std::function<bool()>& work) {
  for ([[maybe_unused]] auto iteration : state) {
    RemoveFile(result);
    const Cost cost = RunAlone(state, work);
    if (std::ssize(Sandbox::Read(result)) < rows * 136) state.SkipWithError("rows are missing");
    state.SetIterationTime(cost.seconds);
    state.counters["peak_MB"] = cost.peak_megabytes;
  }
}

// A whole run of ZolHost, from reading the drawing to the saved macro.
void MeasureHost(benchmark::State& state, const Sandbox& sandbox, int64_t rows) {
  const auto script = sandbox.Native("C/script");
  const auto drawing = sandbox.Native("C/drawing.dxf");
  Measure(state, kMacro, rows, [&] {
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    execl(ZOL_LAYOUT "/ZolHost", "ZolHost", "--control", "T32", "--script", script.c_str(),
          drawing.c_str(), nullptr);
    return false;
  });
}

void WriteDrawing(std::string entities) {
  std::ranges::replace(entities, ' ', '\n');
  Sandbox::Write(R"(C:\drawing.dxf)",
                 "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n");
}

// Lines and half circles in turn, each 2 long.
std::string Contour(int64_t elements) {
  std::ostringstream entities;
  for (int64_t x = 0; x < 2 * elements; x += 4) {
    entities << "0 LINE 10 " << -x << " 20 20 11 " << -x - 2 << " 21 20 "
             << "0 ARC 10 " << -x - 3 << " 20 20 40 1 50 0 51 180 ";
  }
  return entities.str();
}

void WriteTurningScript(const std::string& spline_step) {
  Sandbox::Write(R"(C:\script)", "click Zyklus neu\nclick Welle\nclick OK\nfollow 1\ndone\n" +
                                     spline_step + "click Ok, Ende\nfile Welle\n");
}

void ContourToMacro(benchmark::State& state) {
  const Sandbox sandbox = SandboxInMemory();
  WriteDrawing(Contour(state.range(0)));
  WriteTurningScript("");
  MeasureHost(state, sandbox, state.range(0));
}

// The spline is a little over 900 long.
void SplineToMacro(benchmark::State& state) {
  const Sandbox sandbox = SandboxInMemory();
  WriteDrawing(
      "0 SPLINE 71 3 40 0 40 0 40 0 40 0 40 1 40 1 40 1 40 1 "
      "10 0 20 10 10 -300 20 80 10 -600 20 10 10 -900 20 80 ");
  const double step = 910.0 / static_cast<double>(state.range(0));
  WriteTurningScript("type 19007 " + std::to_string(step) + "\nclick OK\n");
  MeasureHost(state, sandbox, state.range(0) * 98 / 100);
}

// From the macro files to the encoded program.
void MacrosToProgram(benchmark::State& state) {
  const Sandbox sandbox = SandboxInMemory();
  ShortRows macro = {"-", "0000|ENr.", "1000|1     WEL AUS", "0000|SEQ"};
  macro.resize(macro.size() + 20, "5000| 1      LIN");
  std::vector<std::string> paths;
  for (int i = 0; i < state.range(0); ++i) {
    paths.push_back(R"(C:\ZOL\640_T\)" + std::to_string(i) + ".tba");
    Sandbox::Write(paths.back(), Expand(macro) + Expand({"-", "*"}));
  }
  Sandbox::Write(R"(C:\ZOL\chook.t64)", "[Maschinen]\nA|C:\\ZOL\n");

  Measure(state, kProgram, state.range(0) * std::ssize(macro), [&] {
    const ScriptedUser user("click OK");
    Hook hook(kProfileT64);
    return MergeProgram(hook, paths);
  });
}

void InMilliseconds(benchmark::internal::Benchmark* runs) {
  runs->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(ContourToMacro)->Arg(10'000)->Arg(100'000)->Apply(InMilliseconds);
BENCHMARK(SplineToMacro)->Arg(10'000)->Arg(100'000)->Apply(InMilliseconds);
BENCHMARK(MacrosToProgram)->Arg(100)->Arg(1'000)->Arg(10'000)->Apply(InMilliseconds);

}  // namespace
}  // namespace zol
