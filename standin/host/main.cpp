// ZolHost stands in for the CAD host: it reads a drawing and runs one control's hook on it.

#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/library.h"
#include "standin/host/console_picker.h"
#include "standin/host/control_dialog.h"
#include "standin/host/dxf.h"
#include "standin/host/options.h"
#include "standin/host/window_picker.h"

namespace zol {
namespace {

constexpr int kHostVersion = 1500;
constexpr int kMissingLibraryStatus = 1;

// Whoever has been asked in a window may have started us without a terminal that stays open.
bool has_asked = false;

void Report(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

[[noreturn]] void GiveUp(const std::string& reason, int status = kBadInputStatus) {
  Report(reason);
  if (has_asked) ShowMessage(reason);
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

Drawing ReadDrawing(const std::string& path, std::string_view text, const std::string& view) {
  DxfReading reading = ReadDxf(text);
  if (!reading.fault.empty()) GiveUp(path + ", " + reading.fault);
  if (const Complaint complaint = ChangeView(reading.drawing, view)) GiveUp(*complaint);
  if (!reading.passed_over.empty()) Report(path + ": passed over " + reading.passed_over);
  return std::move(reading.drawing);
}

std::optional<Drawing> AskForDrawing(const std::string& view) {
  const auto path = AskForFile({.filter = "DXF drawings (*.dxf)|*.dxf|"});
  if (!path) return std::nullopt;
  const auto text = ReadBytes(*path);
  if (!text) GiveUp(*path + " cannot be read");
  return ReadDrawing(*path, *text, view);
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

void RunInConsole(const Options& options) {
  if (options.control == nullptr || !options.drawing) GiveUp(std::string(kUsage));
  Drawing drawing = ReadDrawing(*options.drawing, ReadNativeFile(*options.drawing), options.view);
  Console console(options.script ? ScriptTerminal(*options.script, ReadNativeFile(*options.script))
                                 : StandardTerminal());
  ConsolePicker picker(console, drawing);
  SelectFrontEnd(&console);
  RunHook(*options.control, drawing, picker);
  SelectFrontEnd(nullptr);
}

void RunInWindows(const Options& options) {
  has_asked = options.control == nullptr || !options.drawing;
  const MachineControl* control = options.control ? options.control : AskForControl();
  if (control == nullptr) return;
  const std::optional<Drawing> drawing =
      options.drawing
          ? ReadDrawing(*options.drawing, ReadNativeFile(*options.drawing), options.view)
          : AskForDrawing(options.view);
  if (!drawing) return;
  WindowPicker picker(*drawing);
  RunHook(*control, *drawing, picker);
}

void Run(const Options& options) {
  if (!options.fault.empty()) GiveUp(options.fault + "; " + std::string(kUsage));
  if (options.script || WindowFrontEnd() == nullptr) {
    RunInConsole(options);
  } else {
    RunInWindows(options);
  }
}

}  // namespace
}  // namespace zol

int main(int argc, char** argv) { zol::Run(zol::ParseOptions({argv + 1, argv + argc})); }
