// What the hook's dialogs have in common.

#pragma once

#include <initializer_list>
#include <utility>

#include "hook/core/texts.h"
#include "platform/dialog.h"

namespace zol {

class HookDialog : public CDialog {
 protected:
  HookDialog(DialogTemplate layout, const TextTable& texts)
      : CDialog(std::move(layout)), texts_(texts) {}

  // These put the title and the controls' captions into the user's language.
  void SetCaption(Text title) { SetTitle(texts_[title]); }
  void SetCaptions(std::initializer_list<std::pair<int, Text>> captions) {
    for (const auto& [id, text] : captions) Item(id).text = texts_[text];
  }

 private:
  const TextTable& texts_;
};

}  // namespace zol
