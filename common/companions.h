// What the hooks and their companion libraries agree on. A companion is loaded for one call of an
// entry point with an undecorated name, and freed. Strings cross by value.

#pragma once

#include <string>
#include <string_view>

namespace zol {

// BauRove and Baustein of a building-block library. Non-zero if the template file holds a unit.
using UnitsEntry = int(int mode);

// Their modes. The mode for the end unit is its unit code, which differs between the unit sets.
inline constexpr int kChooseUnitMode = 0;
inline constexpr int kMaterialUnitMode = 1;
inline constexpr int kIndexUnitMode = 12;  // Baustein of the mills

inline constexpr std::string_view kLatheTemplateFile = R"(C:\ZOL\TMP\BAU.TBA)";
inline constexpr std::string_view kMillTemplateFile = R"(C:\ZOL\TMP\BAU.MBA)";

// A unit editor: the block text as the user leaves it.
using EditorEntry = std::string(std::string block_text);

// An encoder writes the control's program file at `target_path`. It reports its own failures.
using EncoderEntry = void(std::string program_text, std::string caller, std::string target_path);

// A converter turns the program file at `path` into another form. It reports its own failures.
using ConverterEntry = std::string(std::string path, std::string control);

}  // namespace zol
