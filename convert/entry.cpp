// The entry point of ZolMadConv, and all that the converter says to the user.

#include <string>
#include <string_view>
#include <variant>

#include "convert/controls.h"
#include "convert/mad_file.h"
#include "convert/program_file.h"
#include "platform/files.h"
#include "platform/front_end.h"
#include "platform/text.h"

namespace zol {
namespace {

constexpr char kUnreadable[] = "Die Datei fehlt oder ist nicht lesbar.";
constexpr char kNotWritten[] = "Die MAD-Datei konnte nicht geschrieben werden.";
constexpr char kNoBackup[] =
    "Backup-Datei von MAD konnte nicht geschrieben werden( Schreibschutz, Systemattribut..?)";
constexpr char kStranded[] = " Die bisherige MAD-Datei heißt jetzt ";

std::string_view Reason(Refusal refusal) {
  switch (refusal) {
    case Refusal::kNoExtension:
      return "Der Dateiname ist zu kurz für eine Endung.";
    case Refusal::kOwnMadPath:
      return "Die Datei heißt schon wie ihre MAD-Datei.";
    case Refusal::kWrongExtension:
      return "Die Endung passt nicht zur Steuerung.";
    case Refusal::kNoHeader:
      return "Die Datei ist kürzer als der Programmkopf.";
    case Refusal::kNumberOutOfRange:
      return "Die Programmnummer ist negativ oder zu groß.";
    case Refusal::kSizeOutOfRange:
      return "Die Programmgröße passt nicht in den MAD-Kopf.";
    case Refusal::kTooManyRecords:
      return "Das Programm ergibt zu viele Datensätze.";
    case Refusal::kLineEndInName:
      return "Der Programmname enthält einen Zeilenumbruch.";
  }
  return {};
}

// `reason` is UTF-8.
std::string RefusalMessage(const std::string& path, std::string_view reason) {
  return path + " wurde nicht umgewandelt: " + FromUtf8(reason);
}

std::string FailureMessage(const std::string& path, const MadSave& save) {
  std::string message =
      save.outcome == MadSave::kNoBackup ? kNoBackup : RefusalMessage(path, kNotWritten);
  if (!save.stranded.empty()) message += FromUtf8(kStranded) + save.stranded;
  return message;
}

// Tells the user why, if it fails.
bool WriteMadFile(const MadControl& control, const std::string& path) {
  const auto bytes = ReadBytes(path);
  if (!bytes) {
    ShowMessage(RefusalMessage(path, kUnreadable));
    return false;
  }

  const MadText text = ConvertToMad(control, path, *bytes);
  if (const auto* refusal = std::get_if<Refusal>(&text)) {
    ShowMessage(RefusalMessage(path, Reason(*refusal)));
    return false;
  }

  const MadSave save = SaveMadFile(MadPath(path), std::get<std::string>(text));
  if (save.outcome != MadSave::kSaved) ShowMessage(FailureMessage(path, save));
  return save.outcome == MadSave::kSaved;
}

}  // namespace

// Replaces the program file at `path` by its MAD file. For the Smart and Matrix controls the result
// is the path and '\n'; for the others, and after any failure, it is empty. An unknown control does
// nothing at all. Nothing carries over from one call to the next.
extern "C" std::string Maz2MadStart(std::string path, std::string control) {
  const MadControl* known = FindMadControl(control);
  if (known == nullptr || !WriteMadFile(*known, path)) return {};

  // A program file that stays does no harm.
  RemoveFile(path);
  return known->returns_path ? path + '\n' : std::string();
}

}  // namespace zol
