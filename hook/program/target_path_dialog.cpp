#include "hook/program/target_path_dialog.h"

#include <algorithm>

#include "hook/program/file_listing.h"
#include "platform/files.h"
#include "platform/front_end.h"
#include "platform/text.h"

namespace zol {
namespace {

using enum ControlKind;

constexpr int kMachineList = 19013;
constexpr int kNameEdit = 19027;
constexpr int kFolderEdit = 19029;
constexpr int kMzkButton = 15000;
constexpr int kMadButton = 15001;

DialogTemplate Layout(bool format_choice) {
  DialogTemplate layout{.id = 19007,
                        .caption = "Zielpfad",
                        .width = 166,
                        .height = format_choice ? 116 : 100,
                        .controls = {
                            {kOk, kButton, "OK", {99, 7, 60, 14}, kDefaultButton},
                            {kCancel, kButton, "Cancel", {99, 27, 60, 14}},
                            {kMachineList, kListBox, "", {7, 7, 80, 60}},
                            {kNameEdit, kEdit, "", {99, 47, 60, 14}},
                        }};
  std::vector<ControlTemplate>& controls = layout.controls;
  if (format_choice) {
    controls.push_back({kNoId, kGroupBox, "Format", {7, 70, 152, 20}, kCentred});
    controls.push_back({kMzkButton, kRadioButton, "Cimco (MZK)", {24, 77, 60, 10}, kGroupStart});
    controls.push_back({kMadButton, kRadioButton, "JQ (MAD)", {94, 77, 48, 10}});
  }
  controls.push_back({kFolderEdit, kEdit, "", {7, format_choice ? 95 : 80, 152, 14}, kDisabled});
  return layout;
}

bool IsForbiddenInName(char c) {
  constexpr char kDelete = 0x7F;
  constexpr std::string_view kReserved = R"(\/:*?"<>|)";
  return static_cast<unsigned char>(c) < ' ' || c == kDelete ||
         kReserved.find(c) != std::string_view::npos;
}

}  // namespace

DLG_DateiSchreiben::DLG_DateiSchreiben(const Hook& hook)
    : HookDialog(Layout(hook.profile.FormatChoice), hook.texts), hook_(hook) {
  On(kOk, Event::kClick, [this] { OnTargetPathOK(); });
  On(kMachineList, Event::kSelect, [this] { OnMachineSelChange(); });
}

void DLG_DateiSchreiben::OnInitDialog() {
  CDialog::OnInitDialog();
  SetCaption(Text::kTargetPathTitle);
  ReadMachineList();
}

void DLG_DateiSchreiben::DoDataExchange(CDataExchange& exchange) {
  DDX_Text(exchange, kNameEdit, program_name_);
  DDX_Text(exchange, kFolderEdit, folder_);
  if (hook_.profile.FormatChoice) DDX_Radio(exchange, kMzkButton, format_choice_);
}

void DLG_DateiSchreiben::ReadMachineList() {
  const auto lines = ReadLines(hook_.profile.MachineListFile);
  if (lines) machines_ = ReadSections(*lines, "[Maschinen]");
  for (const SectionEntry& machine : machines_) Item(kMachineList).rows.push_back(machine.key);
  if (!machines_.empty()) Select(kMachineList, 0);
}

void DLG_DateiSchreiben::OnMachineSelChange() {
  const Control& list = Item(kMachineList);
  if (list.selection != kNoRow) Item(kFolderEdit).text = FindMachineFolder(list.SelectedRow());
}

// Among equal names the later line decides.
std::string DLG_DateiSchreiben::FindMachineFolder(const std::string& name) const {
  return std::ranges::find(machines_.rbegin(), machines_.rend(), name, &SectionEntry::key)->value;
}

void DLG_DateiSchreiben::OnTargetPathOK() {
  const ControlProfile& profile = hook_.profile;
  UpdateData(CDataExchange::kToMembers);
  if (std::ranges::any_of(program_name_, IsForbiddenInName)) {
    ShowMessage(hook_.texts[Text::kBadProgramName]);
    return;
  }
  if (!FolderExists(folder_)) {
    const std::string text = profile.Kind.TranslatesFolderMessage
                                 ? hook_.texts[Text::kFolderMissing]
                                 : GermanDefault(Text::kFolderMissing);
    ShowMessage(FillIn(text, {profile.MachineListFile, folder_}));
    OnCancel();
    return;
  }
  result_path_ =
      AddBackslash(folder_).append(ToUpper(program_name_)).append(profile.TargetExtension);
  OnOK();
}

}  // namespace zol
