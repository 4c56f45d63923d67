#include <cstdio>

#include "hook/macro/record_reader.h"
#include "tests/hook/hook_test.h"

namespace zol {
namespace {

using namespace fake;
using Request = HookTest;

// The keyword that each of these units requests, and the code of the shape rows that it gets.
struct Route {
  std::vector<UnitRange> units;
  std::string_view side;  // empty for any
  std::string keyword;
  std::string row_code;
};

// clang-format off
const std::vector<Route> kT32Routes = {
    {{0x02},               "",    "DREHEN", "4000"},
    {{0x10, 0x11},         "",    "DREHEN", "5000"},
    {{0x12},               "",    "FAS",    "5100"},
    {{0x13},               "",    "SCH",    "5200"},
    {{0x14},               "",    "GEW",    "5300"},
    {{0x15},               "",    "EST",    "5400"},
    {{0x16, 0x17},         "",    "TBO",    "5500"},
    {{{0x20, 0x22}, 0x28}, "PLA", "PT-XC",  "6000"},
    {{{0x20, 0x22}, 0x28}, "AUS", "PT-ZC",  "6000"},
    {{0x23},               "PLA", "FET-XC", "6100"},
    {{0x23},               "AUS", "FET-ZC", "6100"},
    {{0x24, 0x25, 0x26},   "PLA", "KT-XC",  "6200"},
    {{0x24, 0x25, 0x26},   "AUS", "KT-ZC",  "6200"},
};

const std::vector<UnitRange> kPointUnits = {UnitRange(0x20, 0x2B)};
const std::vector<UnitRange> kContourUnits = {{0x40, 0x44}, {0x50, 0x53}, {0x60, 0x66}};

const std::vector<Route> kMatrixRoutes = {
    {{0x10},        "",   "DREHEN", "B800"},
    {{0x30, 0x31},  "",   "DREHEN", "A800"},
    {{0x32},        "",   "FAS",    "A900"},
    {{0x33},        "",   "SCH",    "AA00"},
    {{0x34},        "",   "GEW",    "AB00"},
    {{0x35},        "",   "EST",    "AC00"},
    {{0x36, 0x37},  "",   "T.BOH",  "AD00"},
    {kPointUnits,   "ZC", "PT-ZC",  "B802"},
    {kPointUnits,   "XC", "PT-XC",  "B902"},
    {kPointUnits,   "ZY", "PT-ZY",  "BA02"},
    {kPointUnits,   "XY", "PT-XC",  "BB02"},
    {kContourUnits, "ZC", "KT-ZC",  "C802"},
    {kContourUnits, "XC", "KT-XC",  "C902"},
    {kContourUnits, "ZY", "KT-ZY",  "CA02"},
    {kContourUnits, "XY", "KT-XC",  "CB02"},
};

const std::vector<Route> kMillRoutes = {
    {kPointUnits,                            "", "PUNKTE", "C000"},
    {{{0x40, 0x42}, 0x50, 0x51, 0x66},       "", "LINIE1", "C200"},
    {{0x43, 0x44, 0x52, 0x53, {0x60, 0x65}}, "", "LINIE2", "C200"},
};
// clang-format on

Route RouteOf(const std::vector<Route>& routes, int code, std::string_view side) {
  for (const Route& route : routes) {
    for (const UnitRange units : route.units) {
      if (units.Contains(code) && (route.side.empty() || route.side == side)) return route;
    }
  }
  return {};
}

TEST_F(Request, EveryUnitOnEverySideHasItsKeywordAndItsShapeRowCode) {
  const Results line = ReadResults("[START KETTE 1]\n[LINIE]\nv1 v2 v3 v4 v5 v6 \n");
  for (const auto& [profile, routes] : {std::pair{&kProfileT32, &kT32Routes},
                                        {&kProfileT64, &kT32Routes},
                                        {&kProfileTMA, &kMatrixRoutes},
                                        {&kProfileM32, &kMillRoutes},
                                        {&kProfileMSM, &kMillRoutes}}) {
    Use(*profile);
    for (int code = 0; code <= 0xFF; ++code) {
      char row_code[8];
      std::snprintf(row_code, sizeof row_code, "%02X00", code);
      for (const std::string side : {"AUS", "INN", "PLA", "XC", "XY", "ZC", "ZY"}) {
        SCOPED_TRACE(std::string(profile->ControlName) + " " + row_code + " " + side);
        const Route route = RouteOf(*routes, code, side);
        EXPECT_EQ(RequestKeyword({code, side}, profile->Units), route.keyword);
        if (route.keyword.empty()) continue;
        options().side_code = side;
        EXPECT_EQ(profile->Merge(hook(), {MakeRow("", row_code)}, line).at(1).code, route.row_code);
      }
    }
  }
}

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
