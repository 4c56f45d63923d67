#include "tests/hook/hook_test.h"

namespace zol {
namespace {

using namespace fake;
using Request = HookTest;

TEST_F(Request, EachKeywordRunsItsSelectionUnderItsOwnNameLineAndFlag) {
  const std::string chain = "chain: Konturen wählen";
  const std::string pick = "pick: Punkte wählen";
  const struct {
    const ControlProfile& profile;
    const char* keyword;
    int op_code;
    std::string reported;
    std::string asked;
  } cases[] = {
      {kProfileT32, "drehen", 1, "T32_select_drehen 521 1", chain},
      {kProfileT32, "FAS", 2, "T32_select_fas 1241 1", pick},
      {kProfileT32, "SCH", 3, "T32_select_sch 1331 1", pick},
      {kProfileT32, "GEW", 4, "T32_select_gew 1517 1", chain},
      {kProfileT32, "EST", 5, "T32_select_est 1421 1", pick},
      {kProfileT32, "TBO", 6, "T32_select_tbo 1623 1", pick},
      {kProfileT32, "PT-XC", 11, "T32_select_pt_xc 1715 1", pick},
      {kProfileT32, "KT-XC", 12, "T32_select_kt_xc 1897 1", chain},
      {kProfileT32, "PT-ZC", 13, "T32_select_pt_zc 2649 1", pick},
      {kProfileT32, "KT-ZC", 14, "T32_select_kt_zc 2859 1", chain},
      {kProfileT32, "FET-XC", 15, "T32_select_fet_xc 3153 1", chain},
      {kProfileT32, "FET-ZC", 16, "T32_select_fet_zc 3305 0", chain},
      {kProfileT32, "PT-XY", 21, "T32_select_pt_xy 3448 1", pick},
      {kProfileT32, "KT-XY", 22, "T32_select_kt_xy 3630 1", chain},
      {kProfileT32, "PT-ZY", 23, "T32_select_pt_zy 4382 1", pick},
      {kProfileT64, "KT-ZY", 24, "T64_select_kt_zy 4514 1", chain},
      {kProfileTMA, "DREHEN", 1, "TMA_select_drehen 490 1", chain},
      {kProfileTMA, "FAS", 2, "TMA_select_fas 1209 1", pick},
      {kProfileTMA, "SCH", 3, "TMA_select_sch 1298 1", pick},
      {kProfileTMA, "GEW", 4, "TMA_select_gew 1572 1", chain},
      {kProfileTMA, "EST", 5, "TMA_select_est 1387 1", pick},
      {kProfileTMA, "t.boh", 6, "TMA_select_tbo 1476 1", pick},
      {kProfileTMA, "PT-XC", 11, "TMA_select_pt_xc 1679 1", pick},
      {kProfileTMA, "KT-XC", 12, "TMA_select_kt_xc 1860 1", chain},
      {kProfileTMA, "PT-ZC", 13, "TMA_select_pt_zc 2611 1", pick},
      {kProfileTMA, "KT-ZC", 14, "TMA_select_kt_zc 2828 1", chain},
      {kProfileTMA, "PT-ZY", 21, "TMA_select_pt_zy 3125 1", pick},
      {kProfileTMA, "KT-ZY", 22, "TMA_select_kt_zy 3273 1", chain},
      {kProfileM32, "PUNKTE", 1, "M32_select_pt 446 1", pick},
      {kProfileM32, "LINIE1", 2, "M32_select_l1 663 1", chain},
      {kProfileMSM, "linie2", 3, "MSM_select_l2 1173 0", chain},
  };
  for (const auto& c : cases) {
    Use(c.profile);
    EXPECT_THAT(Capture(c.keyword, std::nullopt, Enter("0")), IsEmpty());
    EXPECT_THAT(host_.calls, ElementsAre("main " + c.reported, c.asked, "free"));
    EXPECT_EQ(ReadRequest(hook()), c.op_code) << c.reported;
  }
}

TEST_F(Request, AnythingButABareKeywordOfThisControlEmptiesTheResultInSilence) {
  Use(kProfileTMA);
  for (const char* text : {"", "DREHEN\r\n", "FAS ", "TBO", "FET-XC", "PT-XY"}) {
    Sandbox::Write(kResultFile, "[LINIE]\r\n");
    EXPECT_THAT(Capture(text, Chains{{Line({0, 1}, {1, 1})}}), IsEmpty()) << text;
    EXPECT_THAT(host_.calls, IsEmpty());
    EXPECT_THAT(messages_, IsEmpty());
  }
}

TEST_F(Request, AMissingRequestIsReportedAndLeavesAnEmptyResult) {
  AsUser("", [&] { EXPECT_TRUE(RunRequest(hook())); });
  EXPECT_THAT(messages_, ElementsAre("Anfrage nicht gefunden"));
  EXPECT_EQ(Sandbox::Read(kResultFile), "");
}

TEST_F(Request, AResultThatCannotBeWrittenLeadsBackToTheBlockDialog) {
  MakeFolder(kResultFile);
  Session("click Zyklus neu\nclick Welle\nclick OK\nclick Cancel\n");
  EXPECT_THAT(messages_, ElementsAre("Fehler beim Schreiben der Ergebnisdatei!", kCaptureFailed));
}

TEST_F(Request, CancellingTheInputEndsTheSelectionBeforeTheChaining) {
  const std::pair<const char*, const char*> labels[] = {
      {"PT-ZC", "SPT-Y"}, {"FET-ZC", "SPT-Y"}, {"PT-ZY", "C-Achse"}};
  for (const auto& [keyword, label] : labels) {
    EXPECT_THAT(Capture(keyword, Chains{{Point({1, 2, 3})}}, "show\nescape\n"), IsEmpty());
    EXPECT_THAT(host_.calls, IsEmpty());
    EXPECT_THAT(output_, HasSubstr(std::string("19006 ") + label + "\n19007 \"0\"\n"));
  }
}

}  // namespace
}  // namespace zol
