#include "hook/macro/result_dialog.h"

#include "hook/capture/request.h"
#include "hook/macro/record_reader.h"
#include "platform/files.h"
#include "platform/front_end.h"

namespace zol {
namespace {

constexpr int kTemplateId = 19001;
constexpr int kSaveAndEndButton = 19009;
constexpr int kSaveAndGoOnButton = 19010;
constexpr int kDiscardAndGoOnButton = 19011;
constexpr int kDiscardAndEndButton = 19012;

}  // namespace

std::vector<ControlTemplate> DLG_ErgLaden::Controls(const ControlProfile& profile) {
  using enum ControlKind;
  return {
      RowList(),
      CodeList(profile.CodeLists.result_dialog),
      {kSaveAndEndButton, kButton, "speichern ende", {60, 270, 65, 14}, kDefaultButton},
      {kSaveAndGoOnButton, kButton, "speichern weiter", {140, 270, 65, 14}},
      {kDiscardAndGoOnButton, kButton, "abbruch weiter", {220, 270, 65, 14}},
      {kDiscardAndEndButton, kButton, "abbruch ende", {300, 270, 65, 14}},
      {kManageButton, kButton, "verwalten", {500, 270, 65, 14}},
  };
}

DLG_ErgLaden::DLG_ErgLaden(Hook& hook) : BlockView(hook, kTemplateId, Controls(hook.profile)) {
  On(kSaveAndEndButton, Event::kClick, [this] {
    if (SaveMacro()) Close(/*go_on=*/false);
  });
  On(kSaveAndGoOnButton, Event::kClick, [this] {
    if (SaveMacro()) Close(/*go_on=*/true);
  });
  On(kDiscardAndGoOnButton, Event::kClick, [this] { Close(/*go_on=*/true); });
  On(kDiscardAndEndButton, Event::kClick, [this] { OnCancel(); });
}

void DLG_ErgLaden::OnInitDialog() {
  CDialog::OnInitDialog();
  SetCaption(Text::kResultTitle);
  SetCaptions({{kSaveAndEndButton, Text::kSaveAndEnd},
               {kSaveAndGoOnButton, Text::kSaveAndGoOn},
               {kDiscardAndGoOnButton, Text::kDiscardAndGoOn},
               {kDiscardAndEndButton, Text::kDiscardAndEnd},
               {kManageButton, Text::kManage}});
  const Block confirmed = ReadConfirmedBlock();
  unit_code_ = LastUnit(confirmed, hook().profile.Units).code;
  SetBlock(WithResults(confirmed));
}

void DLG_ErgLaden::Close(bool go_on) {
  continue_flag_ = go_on;
  OnOK();
}

Block DLG_ErgLaden::ReadConfirmedBlock() {
  const std::string_view path = hook().profile.Kind.BlockBufferFile;
  if (const auto lines = ReadLines(path)) return SplitRows(*lines);
  ShowMessage(FillIn(hook().texts[Text::kFileNotRead], {path}));
  return {};
}

Block DLG_ErgLaden::WithResults(const Block& confirmed) {
  if (const auto text = ReadText(kResultFile)) {
    return hook().profile.Merge(hook(), confirmed, ReadResults(*text));
  }
  const Text complaint = PathExists(kResultFile) ? Text::kFileNotRead : Text::kResultMissing;
  ShowMessage(FillIn(hook().texts[complaint], {kResultFile}));
  return confirmed;
}

bool DLG_ErgLaden::SaveMacro() {
  const ControlProfile& profile = hook().profile;
  auto path = AskForFile({.purpose = FileRequest::kSave,
                          .filter = hook().texts[profile.Kind.MacroFilter],
                          .folder = std::string(profile.MacroFolder),
                          .name = DefaultMacroName(hook(), unit_code_)});
  if (!path) return true;

  const std::string extension = "." + std::string(profile.Kind.ExchangeExtension);
  if (!path->ends_with(extension)) *path += extension;
  if (SaveText(*path, JoinWithEndRow(block()))) return true;
  ShowMessage(FillIn(hook().texts[Text::kFileNotWritten], {*path}));
  return false;
}

std::string DefaultMacroName(const Hook& hook, int unit_code) {
  const MacroNameRule* rule = FindRule(hook.profile.Units.MacroNames, unit_code);
  if (rule == nullptr) return std::string(hook.profile.Kind.DefaultMacroFile);
  return hook.texts[rule->first_name + (unit_code - rule->units.first)];
}

}  // namespace zol
