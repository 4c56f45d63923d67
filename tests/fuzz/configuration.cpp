// The input is the settings file, the machine list and the option file in one.

#include "hook/program/target_path_dialog.h"
#include "hook/session.h"
#include "tests/fuzz/fuzz.h"
#include "tests/support/profiles.h"
#include "tests/support/sandbox.h"

namespace zol {

void Fuzz(std::string_view input) {
  static const Sandbox sandbox;
  const Agreeing user;
  for (const char* name : {"ZOL.cfg", "chook.m32", "Fraesen.opt"}) {
    Sandbox::Write(std::string(R"(C:\ZOL\)") + name, input);
  }
  Hook hook(kProfileM32);
  Prepare(hook);
  Require(!hook.texts[Text::kFolderMissing].empty());
  DLG_DateiSchreiben(hook).DoModal();
}

}  // namespace zol
