#include "common/settings.h"

#include "platform/files.h"

namespace zol {
namespace {

constexpr std::string_view kSettingsFile = R"(C:\ZOL\ZOL.cfg)";

SectionEntry SplitEntry(const std::string& line) {
  const size_t bar = line.find('|');
  if (bar == std::string::npos) return {"", line};
  return {line.substr(0, bar), line.substr(bar + 1)};
}

}  // namespace

std::vector<SectionEntry> ReadSections(std::span<const std::string> lines,
                                       std::string_view heading) {
  std::vector<SectionEntry> entries;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line == heading || line == "[Ende]") {
      inside = line == heading;
    } else if (inside) {
      entries.push_back(SplitEntry(line));
    }
  }
  return entries;
}

void ReadCommonSettings(Settings& settings) {
  if (!PathExists(kSettingsFile)) {
    settings = {};
  } else if (const auto lines = ReadLines(kSettingsFile)) {
    for (const SectionEntry& entry : ReadSections(*lines, "[Common]")) {
      if (entry.key == "Lang") settings.Lang = entry.value;
    }
  }
}

}  // namespace zol
