#pragma once

#include "hook/core/hook.h"

namespace zol {

// C:\ZOL\Fraesen.opt holds three integers, written as in C; the third is OriginPick. It stays as
// it was unless all three can be read.
void ReadMillOptions(Hook& hook);

}  // namespace zol
