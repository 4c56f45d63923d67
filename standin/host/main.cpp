// ZolHost stands in for the CAD host: it reads a drawing and runs one control's hook on it.

#include <cstdio>
#include <cstdlib>

#include "platform/library.h"
#include "platform/text.h"
#include "standin/host/console_picker.h"
#include "standin/host/dxf.h"
#include "standin/host/options.h"

namespace zol {
namespace {

constexpr int kHostVersion = 1500;
constexpr int kMissingLibraryStatus = 1;

void Report(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

[[noreturn]] void GiveUp(const std::string& reason, int status = kBadInputStatus) {
  Report(reason);
  std::exit(status);
}

std::string ReadNativeFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) GiveUp(path + " cannot be opened");
  std::string bytes;
  char block[1 << 16];
  while (const size_t count = std::fread(block, 1, sizeof block, file)) bytes.append(block, count);
  if (std::ferror(file) != 0) GiveUp(path + " cannot be read");
  std::fclose(file);
  return bytes;
}

Drawing ReadDrawing(const std::string& path) {
  DxfReading reading = ReadDxf(ReadNativeFile(path));
  if (!reading.fault.empty()) GiveUp(path + ", " + reading.fault);
  if (!reading.passed_over.empty()) Report(path + ": passed over " + reading.passed_over);
  return std::move(reading.drawing);
}

void RunHook(const MachineControl& control, const Drawing& drawing, Picker& picker) {
  const HostBinding binding(drawing, picker);
  const std::string path(control.hook);
  const auto hook = Library::Load(path);
  if (!hook) GiveUp(path + " cannot be loaded", kMissingLibraryStatus);
  const auto m_version = hook->Find<int(int)>("m_version");
  const auto m_main = hook->Find<int()>("m_main");
  if (m_version == nullptr || m_main == nullptr) {
    GiveUp(path + " lacks m_version or m_main", kMissingLibraryStatus);
  }
  m_version(kHostVersion);
  m_main();
}

void Run(const Options& options) {
  if (!options.fault.empty()) GiveUp(options.fault + "; " + std::string(kUsage));
  if (options.control == nullptr || !options.drawing) GiveUp(std::string(kUsage));

  Drawing drawing = ReadDrawing(*options.drawing);
  if (const Complaint complaint = ChangeView(drawing, options.view)) GiveUp(*complaint);

  Console console(options.script ? ScriptTerminal(*options.script, ReadNativeFile(*options.script))
                                 : StandardTerminal());
  ConsolePicker picker(console, drawing);
  SelectFrontEnd(&console);
  RunHook(*options.control, drawing, picker);
  SelectFrontEnd(nullptr);
}

}  // namespace
}  // namespace zol

int main(int argc, char** argv) { zol::Run(zol::ParseOptions({argv + 1, argv + argc})); }
