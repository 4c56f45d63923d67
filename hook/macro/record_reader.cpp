#include "hook/macro/record_reader.h"

#include <utility>

#include "platform/text.h"

namespace zol {
namespace {

struct Keyword {
  std::string_view beginning;
  RecordKind kind;
  bool transition = false;
};

// A line is of the first of these that it holds anywhere.
constexpr Keyword kKeywords[] = {
    {"[PUNKT", RecordKind::kPoint},     {"[LINIE", RecordKind::kLine},
    {"[RECHTS", RecordKind::kRightArc}, {"[KAV", RecordKind::kRightArc},
    {"[LINKS", RecordKind::kLeftArc},   {"[VEX", RecordKind::kLeftArc},
    {"[KREIS", RecordKind::kCircle},    {"[UEBER", RecordKind::kLine, true},
};

bool Holds(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

const Keyword* FindKeyword(std::string_view line) {
  for (const Keyword& keyword : kKeywords) {
    if (Holds(line, keyword.beginning)) return &keyword;
  }
  return nullptr;
}

// A value has two characters or more, and a blank behind it.
decltype(Record::values) SplitValues(std::string_view line) {
  decltype(Record::values) values;
  size_t count = 0;
  for (size_t blank = line.find(' '); blank != std::string_view::npos && count < values.size();
       blank = line.find(' ')) {
    if (blank >= 2) values[count++] = line.substr(0, blank);
    line.remove_prefix(blank + 1);
  }
  return values;
}

}  // namespace

Results ReadResults(std::string_view text) {
  Results results;
  const Keyword* keyword = nullptr;  // waits for its one line of numbers
  bool index_follows = false;
  bool chain_starts = false;

  for (const std::string& line : SplitLines(ToUpper(text))) {
    if (Holds(line, "[")) {
      if (const Keyword* found = FindKeyword(line)) {
        keyword = found;
      } else if (Holds(line, "[INDEX")) {
        index_follows = true;
      } else if (Holds(line, "[START")) {
        chain_starts = true;
      }
    } else if (std::exchange(index_follows, false)) {
      const auto values = SplitValues(line);
      results.index = {.rotation = values[0], .tilt = values[1]};
    } else if (keyword != nullptr && !line.empty()) {
      results.records.push_back({keyword->kind, std::exchange(chain_starts, false),
                                 keyword->transition, SplitValues(line)});
      keyword = nullptr;
    }
  }
  return results;
}

}  // namespace zol
