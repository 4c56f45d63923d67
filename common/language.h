// Texts by number: from the language library where it has them, else German.

#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/settings.h"
#include "platform/library.h"
#include "platform/text.h"

namespace zol {

// Nothing if the settings name no language that we know, or if its library is missing.
std::optional<Library> OpenLanguageLibrary(const Settings& settings);

// The entries from `first` to `last` have the text IDs from `id_offset` + `first` on.
struct TextRange {
  int first = 1;
  int last = 0;
  int id_offset = 0;
};

// `Entry` is an enumeration that names the entries of one table.
template <typename Entry>
struct GermanText {
  Entry entry;
  std::string_view utf8;
};

template <typename Entry>
class Texts {
 public:
  // An entry whose ID the library lacks stays as it is.
  void Load(const Library& library, TextRange range) {
    for (int entry = range.first; entry <= range.last; ++entry) {
      if (auto text = library.FindText(range.id_offset + entry)) {
        texts_[static_cast<Entry>(entry)] = std::move(*text);
      }
    }
  }

  // Fills the entries that are still empty.
  void Complete(std::span<const GermanText<Entry>> defaults) {
    for (const auto& [entry, utf8] : defaults) {
      if (texts_[entry].empty()) texts_[entry] = FromUtf8(utf8);
    }
  }

  std::string operator[](Entry entry) const {
    const auto found = texts_.find(entry);
    return found == texts_.end() ? "" : found->second;
  }

 private:
  std::map<Entry, std::string> texts_;
};

// `text` with the values in the places of its first "%s", its second, and so on. It comes from
// outside, so nothing else in it has a meaning.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace zol
