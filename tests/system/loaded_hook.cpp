#include "tests/system/loaded_hook.h"

#include <fstream>
#include <sstream>

#include "standin/host/drawing/dxf.h"
#include "standin/host/picking/console_picker.h"

namespace zol {

LoadedHook::LoadedHook(const std::string& control, const std::string& drawing)
    : library_(Library::Load(R"(C:\ZOL\Hooks\ZolHook)" + control + ".dll").value()),
      drawing_(ReadSourceFile(drawing)) {}

int LoadedHook::Version(int host_version) const {
  return library_.Find<int(int)>("m_version")(host_version);
}

int LoadedHook::Main(Terminal terminal) const {
  Drawing drawing = ReadDxf(drawing_).drawing;
  Console console(std::move(terminal));
  ConsolePicker picker(console, drawing);
  const HostBinding binding(drawing, picker);
  SelectFrontEnd(&console);
  const int result = library_.Find<int()>("m_main")();
  SelectFrontEnd(nullptr);
  return result;
}

std::string ReadSourceFile(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(ZOL_SOURCE "/" + path).rdbuf();
  return text.str();
}

}  // namespace zol
