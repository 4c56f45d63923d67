#pragma once

#include "platform/console/console.h"
#include "platform/dialog.h"

namespace zol {

// The dialog as text, with the commands click, type, select, open and escape. The question refers
// to `dialog`, which must outlive it.
Question DialogQuestion(CDialog& dialog);

}  // namespace zol
