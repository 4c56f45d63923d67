// The mills' selections, and the frame in which they run.

#include "common/companions.h"
#include "hook/capture/chaining.h"
#include "hook/mill/geometry.h"
#include "hook/mill/mill.h"
#include "hook/mill/option_file.h"
#include "platform/front_end.h"

namespace zol {
namespace {

CaptureBuffer RunMillSelection(const Hook& hook, const Selection& selection) {
  Picked picked{hook.options};
  if (hook.options.OriginPick == 1) point_proc(hook.texts[Text::kPickOrigin], &picked.origin);
  const Chaining chaining(hook, selection);
  if (!chaining.chosen()) return {};

  CaptureBuffer buffer;
  if (hook.options.IndexOutput && !WriteIndex(buffer)) ShowMessage(hook.texts[Text::kTiltedTwice]);
  picked.chains = chaining.TakeChains();
  selection.write(picked, buffer);
  return buffer;
}

// clang-format off
constexpr Selection kTable[] = {
    {"PUNKTE", 1, "pt",  446, Picking::kPoints,         WriteMillPoints},
    {"LINIE1", 2, "l1",  663, Picking::kContours,       WriteMillContours},
    {"LINIE2", 3, "l2", 1173, Picking::kClosedContours, WriteMillContours, {}, /*host_flag=*/0},
};
// clang-format on

}  // namespace

constinit const std::span<const Selection> mill::kSelections = kTable;

constinit const MachineKind kMill = {
    .ExchangeExtension = "mba",
    .RequestFile = R"(C:\ZOL\TMP\Anfrage.mba)",
    .BlockBufferFile = R"(c:\zol\tmp\chook.mba)",
    .TemplateFile = kMillTemplateFile,
    .DefaultMacroFile = "ZOL.mba",
    .MacroFilter = Text::kMillMacroFilter,
    .TranslatesFolderMessage = true,
    .PrepareSession = ReadMillOptions,
    .RunSelection = RunMillSelection,
};

}  // namespace zol
