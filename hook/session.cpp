#include "hook/session.h"

#include "hook/capture/request.h"
#include "hook/macro/result_dialog.h"
#include "platform/files.h"
#include "platform/front_end.h"

namespace zol {

void Prepare(Hook& hook) {
  const ControlProfile& profile = hook.profile;
  ReadCommonSettings(hook.settings);
  LoadLanguageTexts(hook.settings, profile.TextRanges, hook.texts, hook.words);
  if (!FolderExists(profile.ControlFolder)) MakeFolder(profile.ControlFolder);
  if (profile.Kind.PrepareSession != nullptr) profile.Kind.PrepareSession(hook);
}

void RunSession(Hook& hook) {
  while (hook.profile.RunBlockDialog(hook) == kOk) {
    if (!RunRequest(hook)) {
      ShowMessage(hook.texts[Text::kCaptureFailed]);
      continue;
    }
    DLG_ErgLaden result(hook);
    if (result.DoModal() != kOk || !result.continue_flag()) return;
  }
}

}  // namespace zol
