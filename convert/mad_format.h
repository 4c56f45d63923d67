// A MAD file is a Mazatrol program as text: four header records, the data records and two trailer
// records. Each is 64 bytes, written as a line of 128 hexadecimal digits.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "convert/controls.h"

namespace zol {

// Why a program gives no MAD text.
enum class Refusal {
  kNoExtension,
  kOwnMadPath,
  kWrongExtension,
  kNoHeader,
  kNumberOutOfRange,
  kSizeOutOfRange,
  kTooManyRecords,
  kLineEndInName,
};

// What one MAD file is made of. The views point into the program file's bytes.
struct MadConversion {
  int64_t program_number = 0;
  std::string_view program_name;         // at most 32 bytes
  uint64_t size = 0;                     // in bytes, for the size field
  std::vector<std::string_view> blocks;  // each begins a new record
};

// The file as it is stored, with CR LF after each line.
using MadText = std::variant<std::string, Refusal>;

// Refuses what does not fit its field, before any memory is spent on the text.
MadText FormatMad(const MadControl& control, const MadConversion& conversion);

}  // namespace zol
