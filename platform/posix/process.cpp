#include "platform/process.h"

#include <spawn.h>
#include <unistd.h>

#include <string>

#include "platform/front_end.h"
#include "platform/posix/drives.h"
#include "platform/text.h"

namespace zol {

bool StartProgram(std::string_view program, std::string_view file) {
  std::string native_program = NativePath(program);
  std::string argument = ToUtf8(file);
  char* arguments[] = {native_program.data(), argument.data(), nullptr};
  return posix_spawn(nullptr, native_program.c_str(), nullptr, nullptr, arguments, environ) == 0;
}

bool InputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

FrontEnd* WindowFrontEnd() { return nullptr; }

}  // namespace zol
