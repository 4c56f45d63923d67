// List boxes and list views. `shown` are the rows that the window holds so far.

#pragma once

#include "platform/dialog.h"
#include "platform/windows/win32.h"

namespace zol {

void UpdateListBox(HWND list, const std::vector<std::string>& shown, const Control& control);
void UpdateListView(HWND list, const std::vector<std::string>& shown, const Control& control);

}  // namespace zol
