#include "hook/program/program.h"

#include "common/companions.h"
#include "hook/core/launchers.h"
#include "hook/program/assembly.h"
#include "hook/program/target_path_dialog.h"
#include "platform/files.h"
#include "platform/front_end.h"
#include "platform/process.h"

namespace zol {
namespace {

struct Program {
  Lines lines;
  std::string missing;  // a line for each source that could not be had whole
};

Lines FetchTemplate(const Hook& hook, int mode) {
  if (!RunBauRove(hook, mode)) return {};
  return ReadLines(hook.profile.Kind.TemplateFile).value_or(Lines());
}

Program Assemble(const Hook& hook, MacroPaths macros) {
  const UnitSet& units = hook.profile.Units;
  Program program;
  const auto note = [&](const std::string& line) {
    program.missing += (program.missing.empty() ? "" : "\n") + line;
  };

  ProgramSources sources;
  sources.head_template = FetchTemplate(hook, kMaterialUnitMode);
  if (!HoldsUnit(sources.head_template, units)) note(hook.texts[Text::kHeadUnitMissing]);
  for (const std::string& path : macros) {
    const Lines& macro = sources.macros.emplace_back(ReadLines(path).value_or(Lines()));
    if (!IsWholeMacro(macro, units)) note(FillIn(hook.texts[Text::kFileNotRead], {path}));
  }
  sources.end_template = FetchTemplate(hook, units.EndUnit.mode);
  if (!HoldsUnit(sources.end_template, units)) note(hook.texts[Text::kEndUnitMissing]);

  program.lines = AssembleProgram(sources, units);
  return program;
}

// Nothing, after a message, unless the program is whole.
std::optional<std::string> WholeProgramText(const Hook& hook, MacroPaths macros) {
  const Program program = Assemble(hook, macros);
  if (!program.missing.empty()) {
    ShowMessage(program.missing);
    return std::nullopt;
  }
  std::string text;
  for (const std::string& line : program.lines) text.append(line).append("\n");
  return text;
}

void ReportNotWritten(const Hook& hook, std::string_view path) {
  ShowMessage(FillIn(hook.texts[Text::kFileNotWritten], {path}));
}

// An encoder has no result, and an earlier program at the target must not pass for the new one.
bool Encode(const Hook& hook, const std::string& program_text) {
  const auto before = StatusOf(hook.target_path);
  RunEncoder(hook, program_text);
  const auto after = StatusOf(hook.target_path);
  return after && !after->is_folder && after != before;
}

}  // namespace

std::vector<std::string> PreviewProgram(const Hook& hook, MacroPaths macros) {
  return RowTexts(SplitRows(Assemble(hook, macros).lines));
}

bool MergeProgram(Hook& hook, MacroPaths macros) {
  const auto program_text = WholeProgramText(hook, macros);
  if (!program_text) return false;

  DLG_DateiSchreiben target(hook);
  if (target.DoModal() != kOk) return false;
  hook.target_path = target.result_path();

  if (!Encode(hook, *program_text)) {
    ReportNotWritten(hook, hook.target_path);
    return false;
  }
  if (!hook.profile.FormatChoice) return true;
  if (target.format_choice() == DLG_DateiSchreiben::kMad) {
    RunMaz2Mad(hook);
  } else {
    RunMaz2Mzk(hook);
  }
  return true;
}

bool OpenInEditor(const Hook& hook, MacroPaths macros) {
  const auto program_text = WholeProgramText(hook, macros);
  if (!program_text) return false;

  const ProgramEditorFiles& editor = hook.profile.ProgramEditor;
  if (!WriteText(editor.exchange_file, *program_text)) {
    ReportNotWritten(hook, editor.exchange_file);
    return false;
  }
  if (StartProgram(editor.program, editor.exchange_file)) return true;
  ShowMessage(FillIn(hook.texts[Text::kEditorNotStarted], {editor.program}));
  return false;
}

}  // namespace zol
