#pragma once

#include <vector>

#include "platform/dialog_template.h"
#include "platform/windows/win32.h"

namespace zol {

// The layout as the system's extended dialog template. It holds no texts and no states: the
// window gets these from its CDialog.
std::vector<WORD> NativeTemplate(const DialogTemplate& layout);

}  // namespace zol
