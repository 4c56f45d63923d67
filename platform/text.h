// Strings are Windows-1252 everywhere, so that a column is a byte. Source files and the terminal
// are UTF-8 and are converted where they come in.

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zol {

char16_t ToUnicode(char c);

// '?' for a character that the code page lacks.
char FromUnicode(char32_t c);

std::string ToUtf8(std::string_view text);

// A byte that is not part of a UTF-8 sequence is taken to be Windows-1252 already.
std::string FromUtf8(std::string_view utf8);

// Umlauts and accented letters too.
std::string ToUpper(std::string_view text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Without the blanks and tabs at both ends.
std::string_view Trim(std::string_view text);

// The lines without their '\n'. Text after the last '\n' is a line too, unless it is empty.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace zol
