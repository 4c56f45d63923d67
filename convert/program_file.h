// The binary program file that the encoder writes: a header with the program's name and the sizes
// of three sections, then the body.

#pragma once

#include <string>
#include <string_view>

#include "convert/controls.h"
#include "convert/mad_format.h"

namespace zol {

// The MAD text of a program file with the content `bytes`. No file is touched: `path` only tells
// the program number and the extension. Any path and any bytes may be passed.
MadText ConvertToMad(const MadControl& control, std::string_view path, std::string_view bytes);

// Where that text belongs. For a path that ConvertToMad has accepted.
std::string MadPath(std::string_view path);

}  // namespace zol
