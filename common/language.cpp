#include "common/language.h"

namespace zol {

std::optional<Library> OpenLanguageLibrary(const Settings& settings) {
  if (settings.Lang == "DEU") return Library::LoadTexts(R"(c:\ZOL\Common\ZolLangDE.dll)");
  if (settings.Lang == "ENG") return Library::LoadTexts(R"(c:\ZOL\Common\ZolLangEN.dll)");
  return std::nullopt;
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values) {
  constexpr std::string_view kPlace = "%s";
  std::string result;
  for (const std::string_view value : values) {
    const size_t place = text.find(kPlace);
    if (place == std::string_view::npos) break;
    result.append(text.substr(0, place)).append(value);
    text.remove_prefix(place + kPlace.size());
  }
  return result.append(text);
}

}  // namespace zol
