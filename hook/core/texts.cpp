#include "hook/core/texts.h"

#include <vector>

#include "common/captions.h"

namespace zol {
namespace {

using enum Text;

constexpr int kTextIds = 1100;

// The units' names are the captions of the unit dialog, so many places further on.
constexpr int kUnitNameShift =
    static_cast<int>(kPointUnitNames) - static_cast<int>(Caption::kBohren);

// The messages that all five hooks share, with room for more.
constexpr TextRange kSharedMessages{57, 70, kTextIds};

constexpr GermanText<Text> kGermanTexts[] = {
    {kBlockTitle, "Baustein erzeugen"},
    {kIndexOutput, "Indexier ausgeben"},
    {kHorizontal, "Horizontal"},
    {kVariaxis, "Variaxis"},
    {kNewCycle, "Zyklus neu"},
    {kLoadCycle, "Zyklus laden"},
    {kEditCycle, "Editieren"},
    {kManage, "Verwalten"},
    {kRequestNotWritten, "konnte Anfrage nicht schreiben!"},
    {kWrongFormat, "Der gewählte Baustein ist im falschen Format!"},
    {kLibraryMissing, "Fehler: AfxLoadLibrary - Kein Zugriff auf -> %s"},
    {kEntryPointMissing, "Fehler: GetProcAddress - Funktion nicht gefunden -> %s"},
    {kChooseMacro, "Bitte ein Makro auswählen"},
    {kCaptureFailed, "Geometrie konnte nicht gewählt werden"},
    {kResultNotWritten, "Fehler beim Schreiben der Ergebnisdatei!"},
    {kRequestMissing, "Anfrage nicht gefunden"},
    {kPickOrigin, "Nullpunkt wählen"},
    {kPickPoints, "Punkte wählen"},
    {kTiltedTwice, "Neigung um X und Y, Winkel sind falsch"},
    {kChainContours, "Konturen wählen"},
    {kChainNotClosed, "Kette ist nicht geschlossen! Eine geschlossene Kette muss gewählt werden."},
    {kEnterSplineStep, "Spline, Elementlänge eingeben:"},
    {kStep, "Schritt:"},
    {kTargetPathTitle, "Zielpfad"},
    {kFolderMissing,
     "Das in der Konfigurationsdatei %s angegebene Verzeichnis %s existiert nicht! Abbruch!"},
    {kInputTitle, "Eingabe"},
    {kResultTitle, "Baustein Ergebnis"},
    {kSaveAndEnd, "Ok, Ende"},
    {kSaveAndGoOn, "Ok, Weiter"},
    {kDiscardAndGoOn, "Abbruch, Weiter"},
    {kDiscardAndEnd, "Abbruch, Ende"},
    {kResultMissing, "Ergebnisdatei nicht gefunden"},
    {kMillMacroFilter, "Mazatrol Bausteine (*.mba)|*.mba|"},
    {kManagerTitle, "Verwalten"},
    {kMacroList, "Makroliste"},
    {kMacroContent, "Makroinhalt"},
    {kSelectedMacros, "Auswahl"},
    {kTakeOver, "Übernehmen"},
    {kDeleteMacro, "Makro löschen"},
    {kDeleteAll, "Alle löschen"},
    {kPreview, "Vorschau"},
    {kMerge, "Zusammen"},
    {kEditor, "Editor"},
    {kClose, "Schliessen"},
    {kUp, "Hoch"},
    {kDown, "Runter"},
    {kConventional, "konventionell"},
    {kTransitions, "Übergänge"},
    {kXYOutput, "XY Ausgabe"},
    {kLatheMacroFilter, "Mazatrol Bausteine (*.tba)|*.tba|"},
    {kOffsetY, "SPT-Y"},
    {kAngleC, "C-Achse"},

    {kFileNotWritten, "Die Datei %s konnte nicht geschrieben werden!"},
    {kFileNotRead, "Die Datei %s konnte nicht gelesen werden!"},
    {kBadProgramName,
     R"(Der Programmname darf kein Steuerzeichen und keines dieser Zeichen enthalten: \ / : * ? " < > |)"},
    {kHeadUnitMissing, "Die Kopfeinheit des Programms fehlt!"},
    {kEndUnitMissing, "Die Endeinheit des Programms fehlt!"},
    {kIndexUnitMissing, "Die Indexeinheit fehlt!"},
    {kNumberExpected, "Bitte eine Zahl eingeben."},
    {kEditorNotStarted, "Der Editor %s konnte nicht gestartet werden!"},
};

constexpr GermanText<UnitWord> kGermanWords[] = {
    {UnitWord::kShort, "KURZ"},
    {UnitWord::kPoint, "PKT"},
    {UnitWord::kLine, "LINIE"},
    {UnitWord::kClockwise, "RECHTS"},
    {UnitWord::kCounterClockwise, "LINKS"},
};

std::vector<GermanText<Text>> GermanUnitNames() {
  std::vector<GermanText<Text>> names;
  for (const auto& [caption, utf8] : GermanCaptions()) {
    const Text entry = static_cast<Text>(caption) + kUnitNameShift;
    if (entry >= kPointUnitNames) names.push_back({entry, utf8});
  }
  return names;
}

}  // namespace

void LoadLanguageTexts(const Settings& settings, const TextLimits& limits, TextTable& texts,
                       UnitWordTable& words) {
  // German needs no library, so nothing else would take the place of an earlier language.
  if (settings.Lang == "DEU") {
    texts = {};
    words = {};
  }
  if (const auto library = OpenLanguageLibrary(settings)) {
    texts.Load(*library, {1, limits.last_text, kTextIds});
    texts.Load(*library, kSharedMessages);
    texts.Load(*library, {static_cast<int>(kPointUnitNames), limits.last_unit_name,
                          kCaptionIds - kUnitNameShift});
    words.Load(*library, limits.unit_words);
  }
  texts.Complete(kGermanTexts);
  texts.Complete(GermanUnitNames());
  words.Complete(kGermanWords);
}

std::string GermanDefault(Text entry) {
  TextTable german;
  german.Complete(kGermanTexts);
  return german[entry];
}

}  // namespace zol
