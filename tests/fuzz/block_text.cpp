// The input is a macro, a template and a result file in one: each reader takes from it what it
// understands. It goes through the three merges and the assembly.

#include "hook/macro/record_reader.h"
#include "hook/program/assembly.h"
#include "hook/session.h"
#include "platform/text.h"
#include "tests/fuzz/fuzz.h"
#include "tests/support/profiles.h"
#include "tests/support/sandbox.h"

namespace zol {

void Fuzz(std::string_view input) {
  static const Sandbox sandbox;
  const Agreeing user;
  const Lines lines = SplitLines(input);
  const Results results = ReadResults(input);

  for (const ControlProfile* profile : {&kProfileT32, &kProfileTMA, &kProfileMSM}) {
    const Block block = SplitRows(ReadTemplateRows(lines, profile->Units));
    Hook hook(*profile);
    hook.options = {.side_code = LastUnit(block, profile->Units).side,
                    .XYOutput = input.size() % 2 == 0};
    const Block merged = profile->Merge(hook, block, results);
    Require(merged.back() == SeparatorRow());

    const Lines macro = SplitLines(JoinWithEndRow(merged));
    IsWholeMacro(lines, profile->Units);
    AssembleProgram({lines, {lines, macro}, lines}, profile->Units);
  }
}

}  // namespace zol
