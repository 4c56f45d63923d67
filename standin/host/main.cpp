// ZolHost stands in for the CAD host: it reads a drawing and runs one control's hook on it.

#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/library.h"
#include "standin/host/command_line.h"
#include "standin/host/control_dialog.h"
#include "standin/host/drawing/dxf.h"
#include "standin/host/picking/console_picker.h"
#include "standin/host/window/window_picker.h"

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

void RunInConsole(const CommandLine& command_line) {
  if (command_line.control == nullptr || !command_line.drawing) GiveUp(std::string(kUsage));
  Drawing drawing =
      ReadDrawing(*command_line.drawing, ReadNativeFile(*command_line.drawing), command_line.view);
  Console console(command_line.script
                      ? ScriptTerminal(*command_line.script, ReadNativeFile(*command_line.script))
                      : StandardTerminal());
  ConsolePicker picker(console, drawing);
  SelectFrontEnd(&console);
  RunHook(*command_line.control, drawing, picker);
  SelectFrontEnd(nullptr);
}

void RunInWindows(const CommandLine& command_line) {
  has_asked = command_line.control == nullptr || !command_line.drawing;
  const MachineControl* control = command_line.control ? command_line.control : AskForControl();
  if (control == nullptr) return;
  const std::optional<Drawing> drawing =
      command_line.drawing ? ReadDrawing(*command_line.drawing,
                                         ReadNativeFile(*command_line.drawing), command_line.view)
                           : AskForDrawing(command_line.view);
  if (!drawing) return;
  WindowPicker picker(*drawing);
  RunHook(*control, *drawing, picker);
}

void Run(const CommandLine& command_line) {
  if (!command_line.fault.empty()) GiveUp(command_line.fault + "; " + std::string(kUsage));
  if (command_line.script || WindowFrontEnd() == nullptr) {
    RunInConsole(command_line);
  } else {
    RunInWindows(command_line);
  }
}

}  // namespace
}  // namespace zol

int main(int argc, char** argv) { zol::Run(zol::ParseCommandLine({argv + 1, argv + argc})); }
