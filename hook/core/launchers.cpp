#include "hook/core/launchers.h"

#include <cstdlib>

#include "common/companions.h"
#include "platform/front_end.h"
#include "platform/library.h"

namespace zol {
namespace {

constexpr EntryPoint kMadConverter{R"(C:\ZOL\KONVERT\ZolMadConv.dll)", "Maz2MadStart"};
constexpr EntryPoint kMzkConverter{R"(C:\ZOL\KONVERT\ZolMzkConv.dll)", "Maz2MzkStart"};

// The name by which the encoders know the hooks.
constexpr std::string_view kCallerName = "LGBQXHAVBK";

template <typename Function, typename... Arguments>
auto Launch(const Hook& hook, EntryPoint entry, const Arguments&... arguments) {
  Text complaint = Text::kLibraryMissing;
  if (const std::optional<Library> library = Library::Load(entry.library)) {
    if (auto* function = library->Find<Function>(entry.name)) return function(arguments...);
    complaint = Text::kEntryPointMissing;
  }
  ShowMessage(FillIn(hook.texts[complaint], {entry.library}));
  std::exit(EXIT_FAILURE);
}

void Convert(const Hook& hook, EntryPoint converter) {
  Launch<ConverterEntry>(hook, converter, hook.target_path, std::string(hook.profile.ControlName));
}

}  // namespace

bool RunBauRove(const Hook& hook, int mode) {
  return Launch<UnitsEntry>(hook, {hook.profile.UnitsLibrary, "BauRove"}, mode) != 0;
}

bool RunBaustein(const Hook& hook, int mode) {
  return Launch<UnitsEntry>(hook, {hook.profile.UnitsLibrary, "Baustein"}, mode) != 0;
}

std::string RunEditorLibrary(const Hook& hook, const std::string& block_text) {
  return Launch<EditorEntry>(hook, hook.profile.EditorLibrary, block_text);
}

void RunEncoder(const Hook& hook, const std::string& program_text) {
  Launch<EncoderEntry>(hook, hook.profile.EncoderLibrary, program_text, std::string(kCallerName),
                       hook.target_path);
}

void RunMaz2Mad(const Hook& hook) { Convert(hook, kMadConverter); }

void RunMaz2Mzk(const Hook& hook) { Convert(hook, kMzkConverter); }

}  // namespace zol
