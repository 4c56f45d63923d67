#pragma once

#include <optional>

#include "hook/core/texts.h"

namespace zol {

// Runs the input dialog with this label. A finite number, or nothing if the user cancels.
std::optional<double> AskForNumber(const TextTable& texts, Text label);

}  // namespace zol
