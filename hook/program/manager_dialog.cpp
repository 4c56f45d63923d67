#include "hook/program/manager_dialog.h"

#include <algorithm>

#include "hook/program/file_listing.h"
#include "hook/program/program.h"
#include "platform/files.h"
#include "platform/text.h"

namespace zol {
namespace {

using enum ControlKind;

constexpr int kTakeOverButton = 19010;
constexpr int kMacroList = 19011;
constexpr int kContentList = 19013;
constexpr int kMacroLabel = 19014;
constexpr int kContentLabel = 19015;
constexpr int kSelectionLabel = 19016;
constexpr int kSelectionList = 19017;
constexpr int kDeleteButton = 19019;
constexpr int kDeleteAllButton = 19020;
constexpr int kMergeButton = 19021;
constexpr int kPreviewButton = 19022;
constexpr int kUpButton = 19023;
constexpr int kDownButton = 19024;
constexpr int kEditorButton = 19026;

DialogTemplate Layout() {
  return {.id = 19003,
          .caption = "Verwalten",
          .width = 640,
          .height = 300,
          .controls = {
              {kMacroLabel, kStatic, "Makroliste", {7, 7, 60, 10}},
              {kMacroList, kListBox, "", {7, 20, 560, 60}},
              {kContentLabel, kStatic, "Makroinhalt", {7, 83, 60, 10}},
              {kContentList, kListBox, "", {7, 96, 560, 120}},
              {kSelectionLabel, kStatic, "gewählt", {7, 219, 60, 10}},
              {kSelectionList, kListView, "", {7, 232, 560, 60}},
              {kTakeOverButton, kButton, "übernehmen", {570, 20, 60, 14}},
              {kDeleteButton, kButton, "Makro löschen", {570, 40, 60, 14}, kDisabled},
              {kDeleteAllButton, kButton, "Alle löschen", {570, 60, 60, 14}},
              {kPreviewButton, kButton, "Vorschau", {570, 96, 60, 14}},
              {kMergeButton, kButton, "zusammen", {570, 116, 60, 14}},
              {kEditorButton, kButton, "Editor", {570, 136, 60, 14}, kDisabled},
              {kOk, kButton, "Schliessen", {570, 202, 60, 14}, kDefaultButton},
              {kUpButton, kButton, "Up", {570, 232, 60, 14}, kDisabled},
              {kDownButton, kButton, "Down", {570, 279, 60, 14}, kDisabled},
          }};
}

Bitmap UpArrow(int id) {
  return {id,
          {0x0000, 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE,  //
           0x03C0, 0x03C0, 0x03C0, 0x03C0, 0x03C0, 0x03C0, 0x03C0, 0x0000}};
}

Bitmap DownArrow(int id) {
  Bitmap arrow = UpArrow(id);
  std::ranges::reverse(arrow.rows);
  return arrow;
}

}  // namespace

DLG_Verwalten::DLG_Verwalten(Hook& hook) : HookDialog(Layout(), hook.texts), hook_(hook) {
  On(kMacroList, Event::kSelect, [this] { OnMacroSelChange(); });
  On(kMacroList, Event::kOpen, [this] { TakeOverMacro(); });
  On(kTakeOverButton, Event::kClick, [this] { TakeOverMacro(); });
  On(kDeleteButton, Event::kClick, [this] { DeleteMacro(); });
  On(kDeleteAllButton, Event::kClick, [this] { DeleteAllMacros(); });
  On(kSelectionList, Event::kSelect, [this] { OnSelectionClick(); });
  On(kSelectionList, Event::kOpen, [this] { RemoveFromSelection(); });
  On(kUpButton, Event::kClick, [this] { MoveUp(); });
  On(kDownButton, Event::kClick, [this] { MoveDown(); });
  On(kPreviewButton, Event::kClick,
     [this] { Item(kContentList).SetRows(PreviewProgram(hook_, Item(kSelectionList).rows)); });
  On(kMergeButton, Event::kClick, [this] {
    if (MergeProgram(hook_, Item(kSelectionList).rows)) OnOK();
  });
  On(kEditorButton, Event::kClick, [this] {
    if (OpenInEditor(hook_, Item(kSelectionList).rows)) OnOK();
  });
}

void DLG_Verwalten::OnInitDialog() {
  CDialog::OnInitDialog();
  SetCaption(Text::kManagerTitle);
  SetCaptions({{kMacroLabel, Text::kMacroList},
               {kContentLabel, Text::kMacroContent},
               {kSelectionLabel, Text::kSelectedMacros},
               {kTakeOverButton, Text::kTakeOver},
               {kDeleteButton, Text::kDeleteMacro},
               {kDeleteAllButton, Text::kDeleteAll},
               {kPreviewButton, Text::kPreview},
               {kMergeButton, Text::kMerge},
               {kEditorButton, Text::kEditor},
               {kOk, Text::kClose},
               {kUpButton, Text::kUp},
               {kDownButton, Text::kDown}});
  const ControlProfile& profile = hook_.profile;
  Item(kDeleteButton).enabled = false;
  if (PathExists(profile.ProgramEditor.program)) Item(kEditorButton).enabled = true;
  Item(kUpButton).image = UpArrow(profile.UpDownBitmaps.up);
  Item(kDownButton).image = DownArrow(profile.UpDownBitmaps.down);
  FillMacroList();
}

void DLG_Verwalten::FillMacroList() {
  const std::string pattern = "*." + std::string(hook_.profile.Kind.ExchangeExtension);
  std::vector<std::string> paths;
  ListFiles(hook_.profile.MacroFolder, pattern, /*recurse=*/true, paths);
  Item(kMacroList).SetRows(std::move(paths));
}

void DLG_Verwalten::OnMacroSelChange() {
  const std::string path = Item(kMacroList).SelectedRow();
  // Without a selected row the button would delete a macro chosen in an earlier opening.
  Item(kDeleteButton).enabled = !path.empty();
  if (path.empty()) return;
  hook_.selected_macro_path = path;
  ShowMacroContent(path);
}

void DLG_Verwalten::ShowMacroContent(const std::string& path) {
  if (const auto lines = ReadLines(path)) Item(kContentList).SetRows(RowTexts(SplitRows(*lines)));
}

void DLG_Verwalten::DeleteMacro() {
  RemoveFile(hook_.selected_macro_path);
  StartOver();
}

void DLG_Verwalten::DeleteAllMacros() {
  for (const std::string& path : Item(kMacroList).rows) RemoveFile(path);
  StartOver();
}

// The selection stays, deleted macros included.
void DLG_Verwalten::StartOver() {
  OnInitDialog();
  Item(kContentList).SetRows({});
}

void DLG_Verwalten::TakeOverMacro() {
  const std::string& path = hook_.selected_macro_path;
  std::vector<std::string>& selection = Item(kSelectionList).rows;
  const auto same = [&](const std::string& other) { return EqualsIgnoringCase(other, path); };
  if (!path.empty() && std::ranges::none_of(selection, same)) selection.push_back(path);
}

void DLG_Verwalten::RemoveFromSelection() {
  const Control& list = Item(kSelectionList);
  std::vector<std::string> paths = list.rows;
  if (list.selection != kNoRow) paths.erase(paths.begin() + list.selection);
  SetSelection(std::move(paths));
}

void DLG_Verwalten::OnSelectionClick() {
  const Control& list = Item(kSelectionList);
  if (list.selection == kNoRow) return;
  Item(kUpButton).enabled = list.selection > 0;
  Item(kDownButton).enabled = list.selection + 1 < std::ssize(list.rows);
}

// OnSelectionClick enables only the buttons that keep the entry inside the list.
void DLG_Verwalten::Move(int places) {
  const Control& list = Item(kSelectionList);
  std::vector<std::string> paths = list.rows;
  if (list.selection != kNoRow) std::swap(paths[list.selection], paths[list.selection + places]);
  SetSelection(std::move(paths));
}

void DLG_Verwalten::SetSelection(std::vector<std::string> paths) {
  Item(kSelectionList).SetRows(std::move(paths));
  Item(kUpButton).enabled = false;
  Item(kDownButton).enabled = false;
}

}  // namespace zol
