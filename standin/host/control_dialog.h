#pragma once

#include "standin/host/options.h"

namespace zol {

// Null if the user cancels.
const MachineControl* AskForControl();

}  // namespace zol
