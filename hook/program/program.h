// The three things that the macro manager does with the program made of the selected macros.

#pragma once

#include <span>
#include <string>
#include <vector>

#include "hook/core/hook.h"

namespace zol {

using MacroPaths = std::span<const std::string>;

// The texts of the program's rows. What cannot be opened is left out; a damaged macro shows.
std::vector<std::string> PreviewProgram(const Hook& hook, MacroPaths macros);

// These two hand on a whole program or none. They return false if the user cancelled, or has been
// told of a failure.
//
// MergeProgram asks for the target, has the program file encoded there, and converted.
bool MergeProgram(Hook& hook, MacroPaths macros);
bool OpenInEditor(const Hook& hook, MacroPaths macros);

}  // namespace zol
