#include "standin/host/options.h"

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

Options ParseOptions(std::span<const char* const> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string word = *next++;
    if (!word.starts_with('-')) {
      if (options.drawing) return {.fault = "\"" + word + "\" is one drawing too many"};
      options.drawing = word;
      continue;
    }
    if (word != "--control" && word != "--view" && word != "--script") {
      return {.fault = "\"" + word + "\" is no option"};
    }
    if (next == arguments.end()) return {.fault = word + " needs a value"};

    const std::string value = *next++;
    if (word == "--view") options.view = value;
    if (word == "--script") options.script = value;
    if (word == "--control") {
      options.control = FindMachineControl(value);
      if (options.control == nullptr) return {.fault = "\"" + value + "\" is no control"};
    }
  }
  return options;
}

}  // namespace zol
