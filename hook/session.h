#pragma once

#include "hook/core/hook.h"

namespace zol {

// Reads the settings and the texts anew, and makes the control's folder if it is missing.
void Prepare(Hook& hook);

// Block, geometry, result: again and again until the user ends it.
void RunSession(Hook& hook);

}  // namespace zol
