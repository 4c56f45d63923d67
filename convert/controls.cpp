#include "convert/controls.h"

#include <algorithm>
#include <iterator>

namespace zol {
namespace {

using enum ReaderFamily;
using enum NameForm;

// clang-format off
constexpr MadControl kControls[] = {
  //           program file                    MAD header                           returns
  // name      ext.  header family             code  unit number,flag name   flag at  path
  {"Smart_T",  ".PBG", 252, kSectioned,        0x29, 100, 4, true,    kCounted,  0,   true},
  {"Smart_M",  ".PBH", 252, kWholeBody,        0x31, 100, 4, true,    kCounted,  0,   true},
  {"Matrix_T", ".PBF", 252, kSingleSize,       0x19, 100, 4, true,    kCounted,  0,   true},
  {"Matrix_M", ".PBD", 252, kWholeBody,        0x27, 100, 4, true,    kCounted,  0,   true},
  {"640_T",    ".T6M", 250, kSectioned,        0x17,  50, 4, true,    kCounted,  0,   false},
  {"640_M",    ".M6M", 250, kWholeBody,        0x23,  50, 4, true,    kHex,      0,   false},
  {"Tplus",    ".TPM", 250, kZeroFirstSection, 0x15,  50, 2, true,    kHex,     96,   false},
  {"Mplus",    ".MPM", 250, kWholeBody,        0x22,  50, 4, true,    kHex,      0,   false},
  {"T32",      ".T3M", 250, kZeroFirstSection, 0x11,  50, 2, true,    kHex,     60,   false},
  {"M32",      ".M3M", 250, kWholeBody,        0x21,  50, 2, false,   kHex,      0,   false},
};
// clang-format on

}  // namespace

std::span<const MadControl> MadControls() { return kControls; }

const MadControl* FindMadControl(std::string_view name) {
  const MadControl* control = std::ranges::find(kControls, name, &MadControl::name);
  return control == std::end(kControls) ? nullptr : control;
}

}  // namespace zol
