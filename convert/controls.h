// The ten controls whose programs the converter knows, and all that sets them apart.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zol {

// What of a program file's body goes into the MAD file, and what the size field measures.
enum class ReaderFamily {
  kSectioned,         // the three sections; the second size
  kZeroFirstSection,  // the same, with zeros in place of the first section
  kSingleSize,        // the whole body; the first size
  kWholeBody,         // the whole body; its length
};

enum class NameForm {
  kCounted,  // the length in hex, then the characters themselves
  kHex,
};

struct MadControl {
  std::string_view name;

  // Its program files.
  std::string_view extension;
  size_t header_bytes;
  ReaderFamily family;

  // Its MAD header.
  uint8_t code;
  uint8_t size_unit;    // the bytes that count as one in the size field
  size_t number_bytes;  // the width of the program number
  bool number_flag;     // whether a 1 follows the number in the second record
  NameForm name_form;
  size_t flag_column;  // where a 1 is laid over the name field; 0 for nowhere

  bool returns_path;  // as the result of a conversion
};

std::span<const MadControl> MadControls();

// Null unless `name` is exactly a control's.
const MadControl* FindMadControl(std::string_view name);

}  // namespace zol
