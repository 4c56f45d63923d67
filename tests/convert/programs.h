// Program files to convert, and the lines expected of them.

#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace zol {

using Sizes = std::array<uint32_t, 3>;

// Whatever the converter must not look at is 0xEE.
inline std::string ProgramHeader(size_t length, std::string name, Sizes sizes = {}) {
  std::string header(length, '\xEE');
  name.resize(32);
  header.replace(80, 32, name);
  for (size_t i = 0; i < 12; ++i) header[160 + i] = static_cast<char>(sizes[i / 4] >> i % 4 * 8);
  return header;
}

// The bytes 0, 1, ... 255, 0, 1, ...
inline std::string Counting(size_t length) {
  std::string bytes(length, '\0');
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(i);
  return bytes;
}

// A stretch of Counting() in hex.
inline std::string CountingHex(size_t first, size_t count) {
  std::string hex;
  for (size_t i = first; i < first + count; ++i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(i));
    hex += pair;
  }
  return hex;
}

inline std::string Zeros(size_t count) { return std::string(count, '0'); }

// Zeros fill what lies between `start` and `end`.
inline std::string Line(const std::string& start, const std::string& end = "") {
  return start + Zeros(128 - start.size() - end.size()) + end + "\r\n";
}

inline std::string ZeroSectionLines() {
  return Line("1000003C") + Line("1000013C") + Line("1000023C") + Line("1000033C") +
         Line("1000040A");
}

inline std::string TrailerLines() { return Line("12") + Line("20"); }

}  // namespace zol
