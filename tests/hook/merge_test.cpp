#include "hook/macro/record_reader.h"
#include "tests/hook/hook_test.h"

namespace zol {
namespace {

using testing::_;

// Values are merged as text, so most records here have values that tell their place.
constexpr char kPoint[] = "[PUNKT_XC]\nv1 v2 v3 v4 \n";
constexpr char kLine[] = "[LINIE]\nv1 v2 v3 v4 v5 v6 \n";
constexpr char kRight[] = "[RECHTS]\nv1 v2 v3 v4 v5 v6 v7 \n";
constexpr char kLeft[] = "[LINKS]\nv1 v2 v3 v4 v5 v6 v7 \n";

std::string InChain(const std::string& records) {
  return "[START KETTE 1]\n" + records + "[ENDE KETTE 1]\n";
}

class Merge : public HookTest {
 protected:
  ShortRows Merged(const ShortRows& block, const std::string& side, const std::string& records) {
    options().side_code = side;
    Block merged;
    AsUser("", [&] {
      merged = hook().profile.Merge(hook(), SplitBlock(Expand(block, "\n")), ReadResults(records));
    });
    return Shorten(JoinBlock(merged));
  }

  // All between the unit row with this code and the closing separator.
  ShortRows Under(const std::string& code, const std::string& side, const std::string& records) {
    const ShortRows rows = Merged({code + "|unit"}, side, records);
    EXPECT_EQ(rows.back(), "-");
    return {rows.begin() + 1, rows.end() - 1};
  }
};

// clang-format off

TEST_F(Merge, TheReaderTakesOneLineOfUpToSevenValuesForEachKeyword) {
  const Results results = ReadResults(
      "00 \n[index]\n90 45 \n[Start]\n x[kreis\n\n1 aa  bb cc\ndd \n[ENDE]\n[vex]\n"
      "11 22 33 44 55 66 77 88 \n");
  EXPECT_EQ(results.index->tilt, "45");
  ASSERT_EQ(results.records.size(), 2);
  EXPECT_EQ(results.records[0].kind, RecordKind::kCircle);
  EXPECT_TRUE(results.records[0].starts_chain);
  EXPECT_THAT(results.records[0].First<3>(), ElementsAre("AA", "BB", ""));
  EXPECT_FALSE(results.records[1].starts_chain);
  EXPECT_EQ(results.records[1].values.back(), "77");
}

TEST_F(Merge, TurningContoursHaveNoRowsForRadialLines) {
  const std::string records = InChain(
      "[LINIE]\nx1 z1 x2 z1 \n[LINIE]\nx2 z1 x2 z2 \n[LINIE]\nx2 z2 x3 z3 \n"
      "[KAV]\nx3 z3 r1 x4 z4 \n[VEX]\nx4 z4 r2 x5 z5 \n[PUNKT]\nxx zz \n");
  const struct { const ControlProfile& profile; const char* unit; std::string code; } cases[] = {
      {kProfileT32, "0200", "4000"}, {kProfileT32, "1100", "5000"},
      {kProfileTMA, "1000", "B800"}, {kProfileTMA, "3100", "A800"}};
  for (const auto& c : cases) {
    Use(c.profile);
    EXPECT_THAT(Under(c.unit, "AUS", records), ElementsAre(
        c.code + "| 1      LIN                                    X2        Z2",
        c.code + "| 2      KGL                X2        Z2        X3        Z3",
        c.code + "| 3      KAV                X3        Z3        X4        Z4                  R1",
        c.code + "| 4      VEX                X4        Z4        X5        Z5                  R2"));
  }
}

TEST_F(Merge, TheRadiusAfterARadialLineBecomesTheStartCornerOfTheNextRow) {
  EXPECT_THAT(Under("1000", "AUS",
                    "[UEBER]\nx1 z1 x2 z1 r1 \n[UEBER]\nx2 z1 x2 z2 r2 \n"
                    "[UEBER]\nx2 z2 x3 z2 r3 \n[LINIE]\nx3 z2 x4 z3 \n[LINIE]\nx4 z3 x4 z4 \n"),
              ElementsAre(
      "5000| 1      LIN     RR1                            X2        Z2       RR2",
      "5000| 2      KGL     RR3        X3        Z2        X4        Z3",
      "5000| 3      LIN                                    X4        Z4"));
}

TEST_F(Merge, ACornerRadiusStaysInItsChain) {
  EXPECT_EQ(Under("1000", "AUS", InChain("[UEBER]\nx1 z1 x2 z1 r1 \n") +
                                 InChain("[LINIE]\nx3 z3 x3 z4 \n")).back(),
      "5000| 1      LIN                                    X3        Z4");
}

TEST_F(Merge, EachOtherLatheUnitHasItsCodeAndItsColumns) {
  const std::string segment = "| 1                         V1        V2        V3        V4";
  const std::string depths =  "| 1                                   V2                  V4";
  const std::string point =   "| 1      PKT      V1        V2        V3";
  const struct { const ControlProfile& profile; const char* unit; const char* side; std::string row; }
  cases[] = {
      {kProfileT32, "1200", "AUS", "5100" + segment}, {kProfileTMA, "3200", "AUS", "A900" + segment},
      {kProfileT32, "1300", "PLA", "5200" + segment}, {kProfileTMA, "3300", "PLA", "AA00" + segment},
      {kProfileT32, "1400", "AUS", "5300" + segment}, {kProfileTMA, "3400", "AUS", "AB00" + segment},
      {kProfileT32, "1500", "AUS", "5400" + segment}, {kProfileTMA, "3500", "AUS", "AC00" + segment},
      {kProfileT32, "1700", "PLA", "5500" + depths},  {kProfileTMA, "3600", "PLA", "AD00" + depths},
      {kProfileT32, "2200", "PLA", "6000" + point},   {kProfileTMA, "2000", "XC", "B902" + point},
      {kProfileTMA, "2b00", "ZY", "BA02" + point},    {kProfileTMA, "2000", "XY", "BB02" + point},
      {kProfileT32, "2800", "AUS", "6000" + point + "        V4"},
      {kProfileTMA, "2000", "ZC", "B802" + point + "        V4"},
      {kProfileT32, "2300", "PLA", "6100| 1               V1        V2        V3                  V4"},
      {kProfileT32, "2300", "AUS", "6100| 1               V1        V2        V3        V4                  V5"},
  };
  for (const auto& c : cases) {
    Use(c.profile);
    EXPECT_THAT(Under(c.unit, c.side, kLine), ElementsAre(c.row)) << c.unit;
  }
}

TEST_F(Merge, EveryChainOfAThreadHasItsStartPoint) {
  const std::string two_chains = InChain(std::string(kLine) + kLine) + InChain(kLine);
  EXPECT_THAT(Under("1400", "AUS", two_chains), ElementsAre(
      "5300| 1                         V1        V2        V3        V4",
      "5300| 2                                             V3        V4",
      "1400|unit",
      "5300| 1                         V1        V2        V3        V4"));
  Use(kProfileTMA);
  EXPECT_THAT(Under("3400", "AUS", two_chains), ElementsAre(_,
      "AB00| 2                                             V3        V4",
      "AB00| 3                         V1        V2        V3        V4"));
}

TEST_F(Merge, T32ContoursBeginWithAStartRow) {
  options().XYOutput = true;
  const std::string records = InChain(std::string(kLine) + kRight + kLeft);
  EXPECT_THAT(Under("2400", "PLA", records), ElementsAre(
      "6200| 1      STP     xV1       yV2        V3",
      "6200| 2      LIN     xV4       yV5",
      "6200| 3      REC     xV4       yV5                                      V6",
      "6200| 4      LNK     xV4       yV5                                      V6"));
  EXPECT_THAT(Under("2600", "AUS", records), ElementsAre(
      "6200| 1      STP      V1        V2        V3",
      "6200| 2      LIN                V4        V5",
      "6200| 3      REC                V4        V5                            V6", _));
  EXPECT_THAT(Under("2000", "PLA", kPoint), ElementsAre(
      "6000| 1      PKT     xV1       yV2        V3"));
}

TEST_F(Merge, MatrixContoursGetAUnitForEachChainUnlessTheyHaveIslands) {
  Use(kProfileTMA);
  options().XYOutput = true;
  const std::string records = InChain(kRight) + InChain("") + InChain(kLine);
  EXPECT_THAT(Under("6300", "XC", records), ElementsAre(
      "C902|S1     LINIE     V1                 xV2       yV3",
      "C902| 2     RECHTS                       xV4       yV5        V6",
      "6300|unit",
      "C902|S1     LINIE     V1                 xV2       yV3",
      "C902| 2     LINIE                        xV4       yV5"));
  EXPECT_THAT(Under("6400", "ZC", records), ElementsAre(_, _,
      "C802|S3     LINIE               V1        V2        V3",
      "C802| 4     LINIE                         V4        V5"));
}

TEST_F(Merge, PosCReplacesTheWholeFieldOfTheDecidingUnit) {
  Use(kProfileTMA);
  const ShortRows block = {"-", "0000|header",
                           "2000|1     BOHREN     XC               *         7.",
                           "4000|1     LINIE MT                    -190.000  5."};
  EXPECT_THAT(Merged(block, "XY", InChain(kLine)), ElementsAre("-", block[1], block[2],
      "4000|1     LINIE MT                    0.        5.", testing::StartsWith("CB02"), _, "-"));
  EXPECT_THAT(Merged({block[3]}, "ZY", InChain(kLine) + InChain(kLeft)), ElementsAre(
      "4000|1     LINIE MT                    V6        5.", testing::StartsWith("CA02"), _,
      "4000|1     LINIE MT                    V7        5.", _, _, "-"));
  EXPECT_THAT(Merged({block[2]}, "ZY", kPoint), ElementsAre(
      "2000|1     BOHREN     XC               V4        7.", _, "-"));
}

TEST_F(Merge, MillPointsAndContours) {
  Use(kProfileM32);
  EXPECT_THAT(Under("2B00", "", kPoint), ElementsAre(
      "C000| 1      PKT      V3       V1       V2       *        *        *        *        *        *        *        0        0        0"));
  const std::string records = InChain(std::string(kLine) + kRight) + InChain(kLeft);
  EXPECT_THAT(Under("4000", "", records), ElementsAre(
      "C200|S1     LINIE     V1        V2",
      "C200| 2     LINIE     V4        V5",
      "C200| 3     RECHTS    V4        V5        V7",
      "4000|unit",
      "C200|S1     LINIE     V1        V2",
      "C200| 2     LINKS     V4        V5        V7"));
  for (const char* islands : {"6200", "6400", "6500"}) {
    EXPECT_THAT(Under(islands, "", records),
                ElementsAre(_, _, _, "C200|S4     LINIE     V1        V2", _));
  }
}

TEST_F(Merge, ABlockWithoutAUnitOrWithoutRecordsOnlyGetsItsSeparator) {
  for (const ControlProfile* profile : {&kProfileT32, &kProfileTMA, &kProfileM32}) {
    Use(*profile);
    EXPECT_THAT(Under("0100", "", InChain(kLine)), IsEmpty());
    EXPECT_THAT(Under("2000", "XY", "[INDEX]\n90 45 \n" + InChain("")), IsEmpty());
  }
}

TEST_F(Merge, ShapeRowsGoInsideAUnitThatWasSavedWithoutGeometry) {
  EXPECT_THAT(Merged({"-", "1500|unit", "-"}, "AUS", InChain(kLine) + InChain(kLine)),
              ElementsAre("-", "1500|unit", HasSubstr("5400| 1"),
                          "-", "1500|unit", HasSubstr("5400| 1"), "-"));
}

constexpr char kIndex[] = "[INDEX]\n135.000 30.000 \n";

TEST_F(Merge, TheIndexUnitIsFilledForTheKindOfMachine) {
  const std::string start = "0C00|1     INDEX      0.          0.          0.          ";
  const struct { const ControlProfile& profile; IndexMachine type; const char* angles; } cases[] = {
      {kProfileM32, IndexMachine::kHcn, "                        135.000     KURZ"},
      {kProfileMSM, IndexMachine::kHcn, "*           *           135.000     KURZ"},
      {kProfileMSM, IndexMachine::kVrx, "135.000     30.000      *           *"},
  };
  for (const auto& c : cases) {
    Use(c.profile);
    options().IndexMachineType = c.type;
    EXPECT_THAT(Merged({"2000|unit"}, "", std::string(kIndex) + kPoint),
                ElementsAre("-", _, start + c.angles, "2000|unit", _, "-"));
  }
}

TEST_F(Merge, ANewIndexUnitReplacesTheOneOfAReloadedMacroInEveryCopy) {
  Use(kProfileM32);
  EXPECT_THAT(Merged({"-", "0000|header", "0C00|old", "-", "4000|unit"}, "",
                     kIndex + InChain(kLine) + InChain(kLine)),
              ElementsAre("-", _, HasSubstr("135.000"), "-", "4000|unit", _, _,
                          "-", "4000|unit", _, _, "-"));
}

// clang-format on

TEST_F(Merge, AnIndexUnitThatCannotBeFetchedIsReported) {
  Use(kProfileM32);
  MakeFolder(R"(C:\ZOL\TMP\BAU.MBA)");
  EXPECT_THAT(Merged({"2000|unit"}, "", std::string(kIndex) + kPoint),
              ElementsAre("2000|unit", _, "-"));
  EXPECT_THAT(messages_, ElementsAre("Die Indexeinheit fehlt!"));
}

}  // namespace
}  // namespace zol
