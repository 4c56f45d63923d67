#include "platform/text.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace zol {
namespace {

// Windows-1252 is Latin-1 but for the 32 characters from here on.
constexpr unsigned kFirstSpecial = 0x80;
constexpr std::u16string_view kSpecials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecials.size() == 32);

bool IsSpecial(char32_t c) { return c >= kFirstSpecial && c < kFirstSpecial + kSpecials.size(); }

// Takes a sequence of two to four bytes off the front of `utf8`, if one stands there.
std::optional<char32_t> TakeSequence(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  const size_t length = std::countl_one(lead);
  if (length < 2 || length > 4 || length > utf8.size()) return std::nullopt;

  char32_t c = lead & (0x7F >> length);
  for (const unsigned char next : utf8.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (next & 0x3F);
  }
  if (c < 0x80) return std::nullopt;  // ASCII in disguise
  utf8.remove_prefix(length);
  return c;
}

char UpperCase(char c) {
  const char16_t u = ToUnicode(c);
  const bool lower = (u >= u'a' && u <= u'z') || (u >= u'à' && u <= u'þ' && u != u'÷');
  return lower ? static_cast<char>(u - (u'a' - u'A')) : c;
}

}  // namespace

char16_t ToUnicode(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return IsSpecial(byte) ? kSpecials[byte - kFirstSpecial] : byte;
}

char FromUnicode(char32_t c) {
  if (c <= 0xFF && !IsSpecial(c)) return static_cast<char>(c);
  const auto* special = std::find(kSpecials.begin(), kSpecials.end(), c);
  if (special == kSpecials.end()) return '?';
  return static_cast<char>(kFirstSpecial + (special - kSpecials.begin()));
}

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char byte : text) {
    const char16_t c = ToUnicode(byte);
    if (c < 0x80) {
      utf8 += byte;
      continue;
    }
    if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | c >> 6);
    } else {
      utf8 += static_cast<char>(0xE0 | c >> 12);
      utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
  return utf8;
}

std::string FromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    if (const auto c = TakeSequence(utf8)) {
      text += FromUnicode(*c);
    } else {
      text += utf8.front();
      utf8.remove_prefix(1);
    }
  }
  return text;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), UpperCase);
  return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, UpperCase, UpperCase);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t length = std::min(text.find('\n'), text.size());
    lines.emplace_back(text.substr(0, length));
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return lines;
}

}  // namespace zol
