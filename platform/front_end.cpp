#include "platform/front_end.h"

#include "platform/console/console.h"

namespace zol {
namespace {

FrontEnd* selected = nullptr;

}  // namespace

void SelectFrontEnd(FrontEnd* front_end) { selected = front_end; }

FrontEnd& CurrentFrontEnd() {
  if (selected != nullptr) return *selected;
  if (FrontEnd* windows = WindowFrontEnd()) return *windows;
  static Console console(StandardTerminal());
  return console;
}

}  // namespace zol
