#include "hook/program/manager_dialog.h"
#include "hook/program/target_path_dialog.h"
#include "tests/hook/hook_test.h"

namespace zol {
namespace {

using testing::_;
using testing::Key;
using testing::Pair;

// Three macros A, B and C of one unit each, and one machine with the folder C:\P.
class Manager : public HookTest {
 protected:
  Manager() {
    for (const std::string name : {"A", "B", "C"}) {
      Sandbox::Write(R"(C:\ZOL\T32\)" + name + ".tba",
                     Expand({"-", "0000|header", "1000|1     " + name, "-", "*"}));
    }
    Sandbox::Write(R"(C:\ZOL\chook.t32)", "[Maschinen]\r\nOne|C:\\P\r\n[Ende]\r\n");
    MakeFolder(R"(C:\P)");
  }

  void Run(const std::string& script) {
    AsUser(script, [&] { DLG_Verwalten(hook()).DoModal(); });
  }

  // The units between head and end in a preview after the script.
  std::string UnitsAfter(const std::string& script) {
    Run(script + "click Vorschau\nshow\nclick Schliessen\n");
    std::string units;
    for (size_t at = 0; (at = output_.find("header\n", at + 1)) != std::string::npos;) {
      units += output_[output_.find('\n', at + 7) - 1];
    }
    return units;
  }

  const std::string all_ = "open 19011 0\nopen 19011 1\nselect 19011 2\nclick Übernehmen\n";
};

TEST_F(Manager, TheSelectionIsFilledOrderedAndShortened) {
  EXPECT_EQ(UnitsAfter("click Übernehmen\n"), "");
  EXPECT_EQ(UnitsAfter(all_ + "open 19011 0\n"), "ABC");
  EXPECT_EQ(UnitsAfter(all_ + "select 19017 1\nclick Hoch\n"), "BAC");
  EXPECT_THAT(output_, HasSubstr("[ Hoch ] (disabled)\n19024 [ Runter ] (disabled)"));
  EXPECT_EQ(UnitsAfter(all_ + "select 19017 1\nclick Runter\nopen 19017 0\n"), "CB");
  EXPECT_EQ(UnitsAfter("click Übernehmen\n"), "C") << "the macro chosen in the last opening";

  UnitsAfter(all_ + "select 19017 0\n");
  EXPECT_THAT(output_, HasSubstr("[ Hoch ] (disabled)\n19024 [ Runter ]\n"));
  UnitsAfter(all_ + "select 19017 2\n");
  EXPECT_THAT(output_, HasSubstr("[ Hoch ]\n19024 [ Runter ] (disabled)"));
}

TEST_F(Manager, DeletingRemovesFilesButKeepsTheSelection) {
  EXPECT_EQ(UnitsAfter(all_ + "select 19011 1\nclick Makro löschen\n"), "AC");
  EXPECT_THAT(output_, HasSubstr(R"(1 C:\ZOL\T32\B.tba)"));
  EXPECT_THAT(output_, HasSubstr("[ Makro löschen ] (disabled)"));
  EXPECT_THAT(Sandbox::Files(R"(C:\ZOL\T32)"), ElementsAre(Key("A.tba"), Key("C.tba")));

  Sandbox::Write(R"(C:\ZOL\T32\notes.txt)", "");
  Run("click Alle löschen\nescape\n");
  EXPECT_THAT(Sandbox::Files(R"(C:\ZOL\T32)"), ElementsAre(Key("notes.txt")));
}

TEST_F(Manager, AClickBesideTheRowsEnablesNoDeletion) {
  Run("select 19011 0\nescape\n");
  DLG_Verwalten dialog(hook());
  AsUser("escape\n", [&] { dialog.DoModal(); });
  dialog.Select(19011, kNoRow);
  EXPECT_FALSE(dialog.FindControl(19019)->enabled);
}

TEST_F(Manager, NothingIsHandedOnWhileAPartOfTheProgramIsMissing) {
  MakeFolder(R"(C:\ZOL\TMP\BAU.TBA)");
  Run(all_ + "click Makro löschen\nclick Zusammen\nclick Editor\nclick Schliessen\n");
  const std::string missing =
      "message: Die Kopfeinheit des Programms fehlt!\n"
      "Die Datei C:\\ZOL\\T32\\C.tba konnte nicht gelesen werden!\n"
      "Die Endeinheit des Programms fehlt!\n";
  EXPECT_EQ(output_, missing + missing);
  EXPECT_FALSE(PathExists(R"(C:\ZOL\TMP\TMP.T32)"));
}

TEST_F(Manager, ADamagedMacroIsPreviewedButNotHandedOn) {
  Sandbox::Write(R"(C:\ZOL\T32\B.tba)", Expand({"-", "0000|header", "1000|1     B"}));
  EXPECT_EQ(UnitsAfter(all_ + "click Zusammen\nclick Editor\n"), "ABC");
  const std::string named = R"(Die Datei C:\ZOL\T32\B.tba konnte nicht gelesen werden!)";
  EXPECT_THAT(messages_, ElementsAre(named, named));
  EXPECT_FALSE(PathExists(R"(C:\ZOL\TMP\TMP.T32)"));
}

TEST_F(Manager, ItKeepsTheSelectionWhenTheEditorCannotBeStarted) {
  const std::string editor = R"(C:\ZOL\Edit\ZolProgEditT.exe)";
  Sandbox::Write(editor, "no program");
  EXPECT_EQ(UnitsAfter(all_ + "click Editor\n"), "ABC");
  EXPECT_THAT(messages_, ElementsAre("Der Editor " + editor + " konnte nicht gestartet werden!"));
}

TEST_F(Manager, ItStaysOpenWhenTheProgramCannotBeWritten) {
  MakeFolder(R"(C:\ZOL\TMP\TMP.T32)");
  MakeFolder(R"(C:\P\4711.t3m)");
  Run("click Editor\nclick Zusammen\nclick OK\nclick Zusammen\nescape\nclick Schliessen\n");
  EXPECT_THAT(messages_,
              ElementsAre(R"(Die Datei C:\ZOL\TMP\TMP.T32 konnte nicht geschrieben werden!)",
                          HasSubstr("Stand-in encoder"),
                          R"(Die Datei C:\P\4711.t3m konnte nicht geschrieben werden!)"));
}

TEST_F(Manager, TheProgramIsEncodedAndThenConvertedAsChosen) {
  Run("click Zusammen\nclick OK\n");
  EXPECT_THAT(messages_, ElementsAre(HasSubstr("no control can load"), HasSubstr("MZK")));
  const std::string file = Sandbox::Read(R"(C:\P\4711.t3m)");
  EXPECT_EQ(file.substr(160, 12), std::string("\0\0\0\0\xA8\x02\0\0\0\0\0\0", 12));  // 5 * 136
  EXPECT_THAT(Shorten(file.substr(250)),
              ElementsAre(_, HasSubstr("0100|0 "), "-", _, HasSubstr("0500|1       ENDE")));

  Sandbox::Write(R"(C:\P\4711.mad)", "earlier");
  Run("click Zusammen\nclick JQ (MAD)\nclick OK\n");
  EXPECT_THAT(Sandbox::Files(R"(C:\P)"),
              ElementsAre(Pair("4711.mad", testing::StartsWith("311100000001")),
                          Pair("4711.madBAK", "earlier")));
}

TEST_F(Manager, TheEditorIsOfferedOnlyIfItIsInstalled) {
  RemoveFile(R"(C:\ZOL\Edit\ZolProgEditT.exe)");
  Run("show\nescape\n");
  EXPECT_THAT(output_, HasSubstr("[ Editor ] (disabled)"));
}

class TargetPath : public HookTest {
 protected:
  // The path, and "+MAD" for that form; empty if the dialog ends otherwise than with OK.
  std::string Run(const std::string& script) {
    DLG_DateiSchreiben dialog(hook());
    int result = kCancel;
    AsUser(script, [&] { result = dialog.DoModal(); });
    if (result != kOk) return "";
    return dialog.result_path() + (dialog.format_choice() == dialog.kMad ? "+MAD" : "");
  }
};

TEST_F(TargetPath, EveryMachineOfEverySectionHasItsOwnFolder) {
  Sandbox::Write(R"(C:\ZOL\chook.t32)",
                 "X|C:\\before\n[Maschinen]\nA|C:\\ZOL\n[Maschinen]\nB|C:\\early\n[Ende]\n"
                 "X|C:\\between\n[Maschinen]\nB|C:\\ZOL\\TMP\\\nC:\\ZOL\\T32\n");
  EXPECT_EQ(Run("click OK\n"), R"(C:\ZOL\4711.t3m)");
  EXPECT_EQ(Run("type 19027 12a\nclick JQ (MAD)\nselect 19013 1\nclick OK\n"),
            R"(C:\ZOL\TMP\12A.t3m+MAD)");
  EXPECT_EQ(Run("select 19013 3\nclick OK\n"), R"(C:\ZOL\T32\4711.t3m)");
}

TEST_F(TargetPath, ANameCannotLeadOutOfTheFolder) {
  Use(kProfileTMA);
  Sandbox::Write(R"(C:\ZOL\chook.tma)", "[Maschinen]\nA|C:\\ZOL\\TMP\\\n");
  std::string script;
  const std::string forbidden = "\\/:*?\"<>|\t";
  for (const char c : forbidden) script += std::string("type 19027 ..") + c + "1\nclick OK\n";
  EXPECT_EQ(Run(script + "type 19027 1\nshow\nclick OK\n"), R"(C:\ZOL\TMP\1.pbf)");
  EXPECT_EQ(messages_.size(), forbidden.size());
  EXPECT_THAT(output_, Not(HasSubstr("Format")));
}

TEST_F(TargetPath, AMissingFolderCancelsWithAMessageThatOnlyTheMillsTranslate) {
  Sandbox::Write(R"(C:\ZOL\ZOL.cfg)", "[Common]\nLang|ENG\n");
  Use(kProfileT64);
  EXPECT_EQ(Run("click OK\n"), "");
  EXPECT_THAT(messages_, ElementsAre(R"(Das in der Konfigurationsdatei c:\zol\chook.t64 )"
                                     "angegebene Verzeichnis  existiert nicht! Abbruch!"));
  Use(kProfileM32);
  Sandbox::Write(R"(C:\ZOL\chook.m32)", "[Maschinen]\nA|D:\\%s%n\\\n");
  EXPECT_EQ(Run("click OK\n"), "");
  EXPECT_THAT(messages_, ElementsAre("The directory specified in the configuration file "
                                     R"(c:\zol\chook.m32 D:\%s%n\ does not exist! Cancel!)"));
}

}  // namespace
}  // namespace zol
