#include "platform/process.h"

#include "platform/windows/wide.h"
#include "platform/windows/win32.h"

namespace zol {

bool StartProgram(std::string_view program, std::string_view file) {
  const std::wstring path = ToWide(program);
  std::wstring command = path + L" \"" + ToWide(file) + L"\"";
  STARTUPINFOW startup{
      .cb = sizeof(STARTUPINFOW), .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_SHOWNORMAL};
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool InputIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode);
}

}  // namespace zol
