// Calls of the companion libraries. Each loads its library, calls it once and frees it. A library
// or entry point that is missing is reported, and then the host process ends with status 1.

#pragma once

#include <string>

#include "hook/core/hook.h"

namespace zol {

// Whether the building-block library wrote the template file.
bool RunBauRove(const Hook& hook, int mode);
bool RunBaustein(const Hook& hook, int mode);

std::string RunEditorLibrary(const Hook& hook, const std::string& block_text);

// These three work on the hook's target path.
void RunEncoder(const Hook& hook, const std::string& program_text);
void RunMaz2Mad(const Hook& hook);
void RunMaz2Mzk(const Hook& hook);

}  // namespace zol
