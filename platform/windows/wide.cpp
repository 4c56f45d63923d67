#include "platform/windows/wide.h"

#include <algorithm>

#include "platform/text.h"

namespace zol {

std::wstring ToWide(std::string_view text) {
  std::wstring wide(text.size(), L' ');
  std::ranges::transform(text, wide.begin(), ToUnicode);
  return wide;
}

std::string FromWide(std::wstring_view wide) {
  std::string text(wide.size(), ' ');
  std::ranges::transform(wide, text.begin(), FromUnicode);
  return text;
}

}  // namespace zol
