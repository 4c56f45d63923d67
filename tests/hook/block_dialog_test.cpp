#include "hook/macro/result_dialog.h"
#include "tests/hook/hook_test.h"

namespace zol {
namespace {

class BlockDialog : public HookTest {
 protected:
  void Run(const std::string& script) {
    AsUser(script, [&] { hook().profile.RunBlockDialog(hook()); });
  }

  // The script that loads a macro of these rows.
  std::string Loading(const ShortRows& rows) {
    const std::string name = std::to_string(++macros_);
    Sandbox::Write(std::string(hook().profile.MacroFolder) + name, Expand(rows));
    return "click Zyklus laden\nfile " + name + "\n";
  }

  static std::string New(const std::string& unit) {
    return "click Zyklus neu\nclick " + unit + "\n";
  }

  ShortRows Confirmed() { return Shorten(Sandbox::Read(hook().profile.Kind.BlockBufferFile)); }

 private:
  int macros_ = 0;
};

TEST_F(BlockDialog, TheLastUnitDecidesTheRequestAndTheProposedName) {
  const struct {
    const ControlProfile& profile;
    const char* unit_row;
    const char* keyword;
    const char* name;
  } cases[] = {
      {kProfileT32, "0200|1     ROU AUS", "DREHEN", "ROU"},
      {kProfileT32, "1100|1     KOP INN", "DREHEN", "Kopie"},
      {kProfileT32, "1200|", "FAS", "Fase"},
      {kProfileT32, "1300|", "SCH", "Schnitt"},
      {kProfileT32, "1400|", "GEW", "Gewinde"},
      {kProfileT32, "1500|", "EST", "Einstich"},
      {kProfileT32, "1700|", "TBO", "T.Gbo"},
      {kProfileT32, "1900|", "", "ZOL.tba"},
      {kProfileT32, "2000|1     FBR pla", "PT-XC", "FBR"},
      {kProfileT32, "2100|1     FGH INN", "", "FGH"},
      {kProfileT32, "2200|1     BRS  AUS", "PT-ZC", "BRS"},
      {kProfileT32, "2300|1     FET PLA", "FET-XC", "FET"},
      {kProfileT32, "2300|1     FET AUS", "FET-ZC", "FET"},
      {kProfileT32, "2400|1     LMT PLA", "KT-XC", "LMT"},
      {kProfileT64, "2600|1     LNK AUS", "KT-ZC", "LNK"},
      {kProfileT64, "2800|1     KRS PLA", "PT-XC", "KRS"},
      {kProfileT64, "2700|1     FNL", "PT-XC", "FBR"},  // not a unit with geometry
      {kProfileTMA, "1000|1     ROU AUS", "DREHEN", "ROU"},
      {kProfileTMA, "2b00|1     A.BOH S2   xy", "PT-XC", "A.Boh S2"},
      {kProfileTMA, "2000|1     BOHREN     ZC", "PT-ZC", "Bohren"},
      {kProfileTMA, "2000|1     BOHREN     ZY", "PT-ZY", "Bohren"},
      {kProfileTMA, "3300|", "SCH", "Schnitt"},
      {kProfileTMA, "3600|", "T.BOH", "T.Boh"},
      {kProfileTMA, "4400|1     LINIE I    ZC", "KT-ZC", "Linie In"},
      {kProfileTMA, "4500|1     ?          XC", "", "ZOL.tba"},
      {kProfileTMA, "5300|1     FASEN I    ZY", "KT-ZY", "Fase in"},
      {kProfileTMA, "6600|1     NUTEN      XY", "KT-XC", "Nuten"},
      {kProfileM32, "2B00|", "PUNKTE", "A.Boh S2"},
      {kProfileM32, "2C00|", "", "ZOL.mba"},
      {kProfileM32, "4200|", "LINIE1", "Linie Li"},
      {kProfileM32, "4300|", "LINIE2", "Linie Au"},
      {kProfileM32, "5100|", "LINIE1", "Fase Li"},
      {kProfileMSM, "5200|", "LINIE2", "Fase Au"},
      {kProfileMSM, "6500|", "LINIE2", "Tas.Vert"},
      {kProfileMSM, "6600|", "LINIE1", "Nuten"},
  };
  for (const auto& c : cases) {
    Use(c.profile);
    Sandbox::Write(c.profile.Kind.RequestFile, "EARLIER");
    Run(Loading({"-", "2000|1     FBR PLA    XC", c.unit_row, "0000|header"}) + "click OK\n");
    AsUser("click Ok, Ende\nshow\nescape\n", [&] { DLG_ErgLaden(hook()).DoModal(); });
    EXPECT_EQ(Sandbox::Read(c.profile.Kind.RequestFile), c.keyword) << c.unit_row;
    EXPECT_THAT(output_, HasSubstr("name \"" + std::string(c.name) + "\"")) << c.unit_row;
  }
}

TEST_F(BlockDialog, AMacroIsTakenUpToItsFirstShapeRow) {
  const struct {
    const ControlProfile& profile;
    std::string taken;
    std::string shape;
  } cases[] = {
      {kProfileT32, "2800|", "2900|"}, {kProfileTMA, "AE00|", "A100|"},
      {kProfileTMA, "B400|", "B802|"}, {kProfileTMA, "CC00|", "CB02|"},
      {kProfileM32, "C300|", "C100|"},
  };
  for (const auto& c : cases) {
    Use(c.profile);
    Run(Loading({c.shape, "*", c.taken, c.shape, "-", "*"}) + "click OK\n");
    EXPECT_THAT(Confirmed(), ElementsAre(c.shape, c.taken));
  }
}

TEST_F(BlockDialog, WhatIsNoMacroLeavesTheBlockAsItWas) {
  Run("click OK\n" + Loading({"-", "1000|unit"}) + Loading({std::string(134, '-'), "1100|"}) +
      Loading({}) + "click Zyklus laden\nfile nowhere\nclick Zyklus laden\nescape\n" +
      "click Zyklus neu\nescape\nclick OK\n");
  const std::string wrong = "Der gewählte Baustein ist im falschen Format!";
  EXPECT_THAT(messages_, ElementsAre("Bitte ein Makro auswählen", wrong, wrong));
  EXPECT_THAT(Confirmed(), ElementsAre("-", "1000|unit"));
}

TEST_F(BlockDialog, TheUnitEditorChangesTextButNoCodeOrLength) {
  const std::string edit = "click Editieren\nselect 100 1\ntype 101 ";
  Run(Loading({"-"}) + "show\n" + Loading({"-", "1000|1     WEL AUS", "0000|header"}) + edit +
      "1     WEL INN" + std::string(200, ' ') + "cut\nclick OK\n" + edit + "lost\nclick Cancel\n" +
      "click OK\n");
  EXPECT_THAT(output_, HasSubstr("[ Editieren ] (disabled)"));
  EXPECT_THAT(Confirmed(), ElementsAre("-", "1000|1     WEL INN", "0000|header"));
  EXPECT_EQ(options().side_code, "INN");
}

TEST_F(BlockDialog, ItStaysOpenWhileItsFilesCannotBeWritten) {
  for (const char* path : {R"(C:\ZOL\TMP\Anfrage.tba)", R"(C:\ZOL\TMP\chook.tba)"}) {
    const Sandbox fresh;
    MakeFolder(path);
    Session(New("Welle") + "click OK\nclick Cancel\n");
    EXPECT_THAT(messages_, ElementsAre("konnte Anfrage nicht schreiben!"));
    EXPECT_THAT(host_.calls, IsEmpty());
  }
}

TEST_F(BlockDialog, LatheOptionsAreOfferedByUnitAndSide) {
  const struct {
    const ControlProfile& profile;
    ShortRows units;
    bool transitions;
    bool xy;
  } cases[] = {
      {kProfileT32, {"1000|1     WEL AUS"}, true, false},
      {kProfileT32, {"1000|1     WEL INN"}, false, false},
      {kProfileT32, {"1000|1     WEL AUS", "2400|1     LMT PLA"}, false, true},
      {kProfileT32, {"2800|1     KRS PLA", "2300|1     FET PLA"}, false, false},
      {kProfileT32, {"1000|1     WEL AUS", "0200|1     ROU AUS"}, false, false},
      {kProfileTMA, {"3000|1     WELLE      AUS", "1000|1     ROU AUS"}, true, false},
      {kProfileTMA, {"6000|1     FLACH      XY"}, false, true},
      {kProfileTMA, {"2000|1     BOHREN     XC", "2000|1     BOHREN     ZC"}, false, false},
  };
  for (const auto& c : cases) {
    Use(c.profile);
    std::string script;
    for (const std::string& unit : c.units) script += Loading({"-", unit});
    Run(script + "show\nescape\n");
    EXPECT_EQ(output_.find("Übergänge") != std::string::npos, c.transitions) << c.units.back();
    EXPECT_EQ(output_.find("XY Ausgabe") != std::string::npos, c.xy) << c.units.back();
    EXPECT_THAT(output_, Not(HasSubstr("konventionell")));
  }
}

TEST_F(BlockDialog, TransitionsFollowTheMarkWhileTheBoxIsInView) {
  const std::string ticked_and_hidden = New("Welle") + "click Übergänge\n" + New("FBR");
  Run(ticked_and_hidden + "click XY Ausgabe\nclick OK\n");
  EXPECT_FALSE(options().Transitions);
  EXPECT_TRUE(options().XYOutput);

  Run(ticked_and_hidden + New("Welle") + "click OK\n");
  EXPECT_TRUE(options().Transitions);
  EXPECT_FALSE(options().XYOutput) << "each dialog starts afresh";
}

TEST_F(BlockDialog, TheSmartMOffersTheMachineTypeWithTheIndexBox) {
  Use(kProfileMSM);
  Run("click Indexier ausgeben\nclick Variaxis\nescape\n");
  EXPECT_TRUE(options().IndexOutput);
  EXPECT_EQ(options().IndexMachineType, IndexMachine::kVrx);

  Run("click 19002\nclick 19002\nshow\nescape\n");
  EXPECT_FALSE(options().IndexOutput);
  EXPECT_EQ(options().IndexMachineType, IndexMachine::kHcn);
  EXPECT_THAT(output_, HasSubstr("(o) Horizontal (disabled)\n19004 ( ) Variaxis (disabled)"));
}

}  // namespace
}  // namespace zol
