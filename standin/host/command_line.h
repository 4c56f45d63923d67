// The command line of ZolHost.

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zol {

struct MachineControl {
  std::string_view name;
  std::string_view hook;
};

inline constexpr MachineControl kMachineControls[] = {
    {"T32", R"(C:\ZOL\Hooks\ZolHookT32.dll)"},      {"640_T", R"(C:\ZOL\Hooks\ZolHookT64.dll)"},
    {"Matrix_T", R"(C:\ZOL\Hooks\ZolHookTMA.dll)"}, {"M32", R"(C:\ZOL\Hooks\ZolHookM32.dll)"},
    {"Smart_M", R"(C:\ZOL\Hooks\ZolHookMSM.dll)"},
};

inline constexpr std::string_view kUsage =
    "usage: ZolHost --control T32|640_T|Matrix_T|M32|Smart_M [--view VIEW] [--script FILE] "
    "DRAWING.dxf";

// The paths are the system's own, as the shell gave them.
struct CommandLine {
  const MachineControl* control = nullptr;
  std::string view = "top";
  std::optional<std::string> script;
  std::optional<std::string> drawing;
  std::string fault;  // what is wrong with the arguments, if anything
};

// Takes the arguments without the program's name. To leave one out is no fault here.
CommandLine ParseCommandLine(std::span<const char* const> arguments);

}  // namespace zol
