// Result records: a keyword line and a line of numbers each, some inside chain brackets.

#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace zol {

namespace keyword {

inline constexpr std::string_view kLine = "[LINIE]";
inline constexpr std::string_view kTransition = "[UEBER]";
inline constexpr std::string_view kConcave = "[KAV]";
inline constexpr std::string_view kConvex = "[VEX]";
inline constexpr std::string_view kClockwise = "[RECHTS]";
inline constexpr std::string_view kCounterClockwise = "[LINKS]";
inline constexpr std::string_view kPoint = "[PUNKT]";
inline constexpr std::string_view kPointXC = "[PUNKT_XC]";
inline constexpr std::string_view kPointXY = "[PUNKT_XY]";
inline constexpr std::string_view kPointZC = "[PUNKT_ZC]";
inline constexpr std::string_view kPointZY = "[PUNKT_ZY]";
inline constexpr std::string_view kIndex = "[INDEX]";

}  // namespace keyword

// The records of one capture.
class CaptureBuffer {
 public:
  // A value that is not finite fails the capture.
  void Append(std::string_view keyword, std::span<const double> values);
  void Append(std::string_view keyword, std::initializer_list<double> values) {
    Append(keyword, std::span(values.begin(), values.size()));
  }

  // The brackets count the chains from 1.
  void StartChain();
  void EndChain();

  // The geometry has no sound result. None of the text may be used then.
  void Fail() { failed_ = true; }

  bool failed() const { return failed_; }
  const std::string& text() const { return text_; }

 private:
  void FormatLine(std::span<const double> values);

  std::string text_;
  int chain_number_ = 0;
  bool failed_ = false;
};

}  // namespace zol
