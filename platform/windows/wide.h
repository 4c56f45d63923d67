// Between our strings and the system's, whatever code page the system is set to.

#pragma once

#include <string>
#include <string_view>

namespace zol {

std::wstring ToWide(std::string_view text);
std::string FromWide(std::wstring_view wide);

}  // namespace zol
