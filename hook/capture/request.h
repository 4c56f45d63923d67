// From a confirmed block to captured geometry, by way of two files: the request file holds the
// keyword of a selection, the result file the records that it made.

#pragma once

#include <string_view>

#include "hook/core/hook.h"

namespace zol {

inline constexpr std::string_view kResultFile = R"(C:\ZOL\TMP\Ergebnis.dat)";
inline constexpr int kNoRequest = -1;

// An empty keyword requests nothing.
[[nodiscard]] bool WriteRequest(const ControlProfile& profile, std::string_view keyword);

// The op code of the selection whose keyword is all that the file holds, in any letter case.
int ReadRequest(const Hook& hook);

// Runs the requested selection and writes the result file; an empty one if there is no request,
// or the user cancels, or the capture fails. False, after a message, if it cannot be written.
[[nodiscard]] bool RunRequest(const Hook& hook);

}  // namespace zol
