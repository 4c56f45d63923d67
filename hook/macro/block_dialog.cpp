#include "hook/macro/block_dialog.h"

#include "common/companions.h"
#include "hook/capture/request.h"
#include "hook/core/launchers.h"
#include "platform/files.h"
#include "platform/front_end.h"

namespace zol {
namespace {

constexpr int kTemplateId = 19000;
constexpr int kNewButton = 19005;
constexpr int kLoadButton = 19006;
constexpr int kEditButton = 19010;

}  // namespace

std::vector<ControlTemplate> DLG_BauLaden::Controls(
    const ControlProfile& profile, std::span<const ControlTemplate> option_controls) {
  using enum ControlKind;
  std::vector<ControlTemplate> controls = {
      {kOk, kButton, "OK", {268, 280, 50, 14}},
      {kCancel, kButton, "Cancel", {322, 280, 50, 14}},
      RowList(),
      CodeList(profile.CodeLists.block_dialog),
      {kNewButton, kButton, "Zyklus neu", {217, 250, 65, 14}},
      {kLoadButton, kButton, "Zyklus laden", {287, 250, 65, 14}},
      {kEditButton, kButton, "Editieren", {357, 250, 65, 14}, kDisabled},
      {kManageButton, kButton, "Verwalten", {500, 250, 65, 14}},
  };
  controls.insert(controls.end(), option_controls.begin(), option_controls.end());
  return controls;
}

DLG_BauLaden::DLG_BauLaden(Hook& hook, std::span<const ControlTemplate> option_controls)
    : BlockView(hook, kTemplateId, Controls(hook.profile, option_controls)) {
  On(kOk, Event::kClick, [this] { OnBlockOK(); });
  On(kNewButton, Event::kClick, [this] { OnZyklusNeu(); });
  On(kLoadButton, Event::kClick, [this] { OnZyklusLaden(); });
  On(kEditButton, Event::kClick, [this] { OnEditieren(); });
}

void DLG_BauLaden::OnInitDialog() {
  CDialog::OnInitDialog();
  SetCaption(Text::kBlockTitle);
  SetCaptions({{kNewButton, Text::kNewCycle},
               {kLoadButton, Text::kLoadCycle},
               {kEditButton, Text::kEditCycle},
               {kManageButton, Text::kManage}});
}

void DLG_BauLaden::OnZyklusNeu() {
  if (!RunBauRove(hook(), kChooseUnitMode)) return;
  Load({}, ReadLines(hook().profile.Kind.TemplateFile).value_or(std::vector<std::string>()));
  EnableEditing();
}

void DLG_BauLaden::OnZyklusLaden() {
  const ControlProfile& profile = hook().profile;
  const auto path = AskForFile({.purpose = FileRequest::kOpen,
                                .filter = hook().texts[profile.Kind.MacroFilter],
                                .folder = std::string(profile.MacroFolder)});
  if (!path) return;

  if (const auto lines = ReadLines(*path)) {
    if (BeginsWithRow(*lines)) {
      Load({SplitRow(lines->front())}, std::span(*lines).subspan(1));
    } else {
      ShowMessage(hook().texts[Text::kWrongFormat]);
    }
  }
  EnableEditing();
}

void DLG_BauLaden::OnEditieren() {
  SetBlock(SplitBlock(RunEditorLibrary(hook(), JoinBlock(block()))));
}

void DLG_BauLaden::OnBlockOK() {
  if (block().empty()) {
    ShowMessage(hook().texts[Text::kChooseMacro]);
    return;
  }
  const Unit unit = LastUnit(block(), hook().profile.Units);
  // The capture would run on the files of an earlier block.
  if (!WriteRequestAndBlock(unit)) {
    ShowMessage(hook().texts[Text::kRequestNotWritten]);
    return;
  }
  hook().options.side_code = unit.side;
  OnOK();
}

void DLG_BauLaden::Load(Block first_rows, std::span<const std::string> template_lines) {
  const UnitSet& units = hook().profile.Units;
  Block rows = std::move(first_rows);
  for (const std::string& line : ReadTemplateRows(template_lines, units)) {
    rows.push_back(SplitRow(line));
    if (const auto unit = UnitOf(rows.back(), units)) OnUnitLoaded(*unit);
  }
  SetBlock(std::move(rows));
}

void DLG_BauLaden::EnableEditing() { Item(kEditButton).enabled = block().size() >= 2; }

bool DLG_BauLaden::WriteRequestAndBlock(const Unit& unit) {
  const ControlProfile& profile = hook().profile;
  return WriteRequest(profile, RequestKeyword(unit, profile.Units)) &&
         WriteText(profile.Kind.BlockBufferFile, JoinBlock(block()));
}

}  // namespace zol
