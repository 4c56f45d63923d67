#pragma once

#include "standin/host/command_line.h"

namespace zol {

// Null if the user cancels.
const MachineControl* AskForControl();

}  // namespace zol
