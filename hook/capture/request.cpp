#include "hook/capture/request.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "hook/capture/selection.h"
#include "platform/files.h"
#include "platform/front_end.h"
#include "platform/text.h"

namespace zol {
namespace {

std::string Capture(const Hook& hook, int op_code) {
  const std::span<const Selection> selections = hook.profile.Selections;
  const auto selection = std::ranges::find(selections, op_code, &Selection::op_code);
  if (selection == selections.end()) return "";

  const CaptureBuffer buffer = hook.profile.Kind.RunSelection(hook, *selection);
  if (!buffer.failed()) return buffer.text();
  ShowMessage(hook.texts[Text::kCaptureFailed]);
  return "";
}

}  // namespace

bool WriteRequest(const ControlProfile& profile, std::string_view keyword) {
  return WriteText(profile.Kind.RequestFile, keyword);
}

int ReadRequest(const Hook& hook) {
  const auto request = ReadText(hook.profile.Kind.RequestFile);
  if (!request) {
    ShowMessage(hook.texts[Text::kRequestMissing]);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return kNoRequest;
  }
  for (const Selection& selection : hook.profile.Selections) {
    if (EqualsIgnoringCase(*request, selection.keyword)) return selection.op_code;
  }
  return kNoRequest;
}

bool RunRequest(const Hook& hook) {
  if (WriteText(kResultFile, Capture(hook, ReadRequest(hook)))) return true;
  ShowMessage(hook.texts[Text::kResultNotWritten]);
  return false;
}

}  // namespace zol
