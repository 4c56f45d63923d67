#include "standin/host/command_line.h"

#include "platform/text.h"

namespace zol {
namespace {

const MachineControl* FindMachineControl(std::string_view name) {
  for (const MachineControl& control : kMachineControls) {
    if (EqualsIgnoringCase(control.name, name)) return &control;
  }
  return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine command_line;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string word = *next++;
    if (!word.starts_with('-')) {
      if (command_line.drawing) return {.fault = "\"" + word + "\" is one drawing too many"};
      command_line.drawing = word;
      continue;
    }
    if (word != "--control" && word != "--view" && word != "--script") {
      return {.fault = "\"" + word + "\" is no option"};
    }
    if (next == arguments.end()) return {.fault = word + " needs a value"};

    const std::string value = *next++;
    if (word == "--view") command_line.view = value;
    if (word == "--script") command_line.script = value;
    if (word == "--control") {
      command_line.control = FindMachineControl(value);
      if (command_line.control == nullptr) return {.fault = "\"" + value + "\" is no control"};
    }
  }
  return command_line;
}

}  // namespace zol
