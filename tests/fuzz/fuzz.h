#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/dialog.h"
#include "platform/front_end.h"

namespace zol {

// Each fuzzer defines this.
void Fuzz(std::string_view input);

inline void Require(bool condition) {
  if (!condition) std::abort();
}

// A user who reads no message, and presses OK in every dialog.
class Agreeing final : public FrontEnd {
 public:
  Agreeing() { SelectFrontEnd(this); }
  ~Agreeing() override { SelectFrontEnd(nullptr); }

  void Run(CDialog& dialog) override { dialog.Click(kOk); }
  void ShowMessage(const std::string& /*text*/) override {}
  std::optional<std::string> AskForFile(const FileRequest& /*request*/) override { return {}; }
};

}  // namespace zol

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zol::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
