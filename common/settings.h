// The files in which an installation is set up: sections of lines "key|value".

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zol {

struct SectionEntry {
  std::string key;    // before the first '|'; empty if the line has none
  std::string value;  // behind it; the whole line if it has none
};

// The lines between each `heading` and the next "[Ende]", or the end of the file.
std::vector<SectionEntry> ReadSections(std::span<const std::string> lines,
                                       std::string_view heading);

struct Settings {
  std::string Lang = "DEU";
};

// Reads C:\ZOL\ZOL.cfg. A missing file gives the defaults. What an existing file does not say, or
// cannot be read from it, stays as it was.
void ReadCommonSettings(Settings& settings);

}  // namespace zol
