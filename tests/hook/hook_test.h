#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "hook/capture/request.h"
#include "hook/session.h"
#include "platform/files.h"
#include "tests/hook/fake_host.h"
#include "tests/support/profiles.h"
#include "tests/support/rows.h"
#include "tests/support/sandbox.h"

namespace zol {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// One hook, the T32 unless the test uses another, in a sandbox and on the fake host.
class HookTest : public testing::Test {
 protected:
  HookTest() { Use(kProfileT32); }

  void Use(const ControlProfile& profile) {
    hook_ = std::make_unique<Hook>(profile);
    Prepare(*hook_);
  }

  Hook& hook() { return *hook_; }
  Options& options() { return hook_->options; }

  // Runs `action` while the script answers its dialogs, and keeps what the user saw.
  void AsUser(std::string_view script, const std::function<void()>& action) {
    const ScriptedUser user(script);
    action();
    output_ = user.output();
    messages_ = user.messages();
  }

  void Session(std::string_view script) {
    AsUser(script, [this] { RunSession(hook()); });
  }

  // The result file of a request. Each record is given on one line, without its last blank, and
  // the brackets of chain 1 as "(1" and "1)".
  std::vector<std::string> Capture(std::string_view keyword, std::optional<fake::Chains> chains,
                                   std::string_view script = "");

  const Sandbox sandbox_;
  fake::Host& host_ = fake::Reset();
  std::string output_;
  std::vector<std::string> messages_;

 private:
  std::unique_ptr<Hook> hook_;
};

inline constexpr char kCaptureFailed[] = "Geometrie konnte nicht gewählt werden";

// The script that answers the input dialog.
inline std::string Enter(const std::string& number) {
  return "type 19007 " + number + "\nclick OK\n";
}

}  // namespace zol
