#include "hook/mill/option_file.h"

#include <cstdlib>
#include <utility>

#include "platform/files.h"

namespace zol {

void ReadMillOptions(Hook& hook) {
  const auto text = ReadText(R"(C:\ZOL\Fraesen.opt)");
  if (!text) return;

  constexpr int kPlaceOfOriginPick = 3;
  const char* rest = text->c_str();
  long long value = 0;
  for (int place = 1; place <= kPlaceOfOriginPick; ++place) {
    char* end = nullptr;
    value = std::strtoll(rest, &end, /*base by prefix*/ 0);
    if (end == rest || !std::in_range<int>(value)) return;
    rest = end;
  }
  hook.options.OriginPick = static_cast<int>(value);
}

}  // namespace zol
