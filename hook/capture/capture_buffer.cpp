#include "hook/capture/capture_buffer.h"

#include <cmath>

#include "platform/numbers.h"

namespace zol {

void CaptureBuffer::Append(std::string_view keyword, std::span<const double> values) {
  text_.append(keyword).append("\n");
  FormatLine(values);
}

void CaptureBuffer::StartChain() {
  text_ += "[START KETTE " + std::to_string(++chain_number_) + "]\n";
}

void CaptureBuffer::EndChain() { text_ += "[ENDE KETTE " + std::to_string(chain_number_) + "]\n"; }

// The reader takes only what a blank follows, so the last value has one too.
void CaptureBuffer::FormatLine(std::span<const double> values) {
  for (const double value : values) {
    if (!std::isfinite(value)) Fail();
    text_.append(FormatFixed(value)).append(" ");
  }
  text_ += '\n';
}

}  // namespace zol
