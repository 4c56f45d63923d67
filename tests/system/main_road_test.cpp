// ZolHost with the real libraries, as a user runs it.

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/rows.h"
#include "tests/support/sandbox.h"

namespace zol {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Key;

class System : public testing::Test {
 protected:
  static ProgramRun Run(const std::string& control, const std::string& drawing,
                        const std::string& script) {
    const std::string source = ZOL_SOURCE "/";
    return RunProgram("ZolHost",
                      {"--control", control, "--script", source + script, source + drawing});
  }

  // The program that the editor prints at the end of an example, and the files in its folder.
  ShortRows Example(const std::string& part, const std::string& control, const std::string& list) {
    Sandbox::Write(R"(C:\ZOL\chook.)" + list, "[Maschinen]\nA|C:\\P\\\n");
    MakeFolder(R"(C:\P)");
    const ProgramRun run =
        Run(control, "examples/" + part + ".dxf", "examples/" + part + "-" + control + ".script");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(MessagesIn(run.output), Contains(HasSubstr("no control can load")));
    ShortRows rows = Shorten(run.output);
    std::erase_if(rows, [](const std::string& row) { return row.starts_with("message: "); });
    EXPECT_EQ(Sandbox::Read(R"(C:\ZOL\TMP\TMP.)" + list), Expand(rows));
    return rows;
  }

  const Sandbox sandbox_;
};

// clang-format off

TEST_F(System, FromADrawingToAMacroEveryFileIsExact) {
  const ShortRows block = {
      "-",
      "0000|ENr.    EINH    #  CPT-X     CPT-Z                         RV        FV        R-VORS.   R-TFE.    R-WKZ.    F-WKZ.",
      "1000|1     WEL AUS   0  10.       10.                           10        10        12.       3.",
      "0000|SEQ     FIG      S-CNR     SPT-X     SPT-Z     EPT-X     EPT-Z     E-CNR     RADIUS    RT"};
  const ShortRows shape = {
      "5000| 1      KGL                26.000    -0.000    30.000    2.000",
      "5000| 2      LIN                                    30.000    30.000   R2.000",
      "5000| 3      VEX                44.000    30.000    50.000    33.000              3.000",
      "5000| 4      LIN                                    50.000    50.000",
      "5000| 5      KGL                50.000    50.000    55.858    57.071",
      "5000| 6      KGL                55.858    57.071    70.000    60.000",
      "-", "*"};
  for (const std::string control : {"T32", "640_T"}) {
    const ProgramRun run =
        Run(control, "tests/system/main_road/part.dxf", "tests/system/main_road/script");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(Sandbox::Read(R"(C:\ZOL\TMP\Anfrage.tba)"), "DREHEN");
    EXPECT_EQ(Sandbox::Read(R"(C:\ZOL\TMP\chook.tba)"), Expand(block) + Expand({"-"}));
    EXPECT_EQ(Sandbox::Read(R"(C:\ZOL\TMP\Ergebnis.dat)"),
              "[START KETTE 1]\r\n"
              "[LINIE]\r\n26.000 -0.000 30.000 2.000 \r\n"
              "[UEBER]\r\n30.000 2.000 30.000 30.000 2.000 \r\n"
              "[LINIE]\r\n30.000 30.000 44.000 30.000 \r\n"
              "[VEX]\r\n44.000 30.000 3.000 50.000 33.000 \r\n"
              "[LINIE]\r\n50.000 33.000 50.000 50.000 \r\n"
              "[LINIE]\r\n50.000 50.000 55.858 57.071 \r\n"
              "[LINIE]\r\n55.858 57.071 70.000 60.000 \r\n"
              "[ENDE KETTE 1]\r\n");
    EXPECT_EQ(Sandbox::Read(R"(C:\ZOL\)" + control + FromUtf8(R"(\Größe 1.tba)")),
              Expand(block) + Expand(shape));
  }
}

TEST_F(System, TheShaftBecomesAProgramOnTheT32AndThe640T) {
  const ShortRows program = Example("shaft", "T32", "t32");
  std::string units;
  for (const std::string& row : program) {
    if (row.size() > 5 && row[5] >= '0' && row[5] <= '9') units += row.substr(0, 18) + "\n";
  }
  EXPECT_EQ(units, "0100|0     C45    \n1000|1     WEL AUS\n1500|2     EST AUS\n0500|3       ENDE \n");
  EXPECT_THAT(program, Contains("5400| 1                         50.000    42.000    44.000    42.000"));

  EXPECT_EQ(Example("shaft", "640_T", "t64"), program);
  EXPECT_THAT(Sandbox::Files(R"(C:\P)"), ElementsAre(Key("1001.mad"), Key("1001.t6m")));
  EXPECT_EQ(Sandbox::Read(R"(C:\P\1001.t6m)").substr(250), Expand(program, "\n"));
}

TEST_F(System, TheFlangeIsMachinedInAllFourPlanesOfTheMatrixT) {
  const ShortRows program = Example("flange", "Matrix_T", "tma");
  EXPECT_THAT(program, IsSupersetOf({
      "A800| 3      LIN                                    80.000    45.000",
      "B902| 4      PKT      30.000    270.000   30.000",
      "C902| 3     LINIE                        x-12.000  y-12.000",
      "CB02| 2     LINKS                        x-6.000   y0.000     6.000",
      "B802| 2      PKT      40.000    180.000   38.000    0.000",
      "C802| 2     LINIE                         20.000    -45.000",
      "2000|7     BOHREN     ZY               0.000     5.        8.        0.5",
      "BA02| 1      PKT      15.000    5.000     20.000",
      "CA02|S1     LINIE               20.000    8.000     -4.000"}));
  EXPECT_EQ(Sandbox::Read(R"(C:\P\1002.pbf)").substr(252), Expand(program, "\n"));
}

TEST_F(System, ThePlateGetsItsIslandAndItsIndexUnitOnBothMills) {
  const std::string index = "0C00|3     INDEX      0.          0.          0.          ";
  EXPECT_THAT(Example("plate", "M32", "m32"), IsSupersetOf<std::string>({
      "C200| 3     LINKS     90.000    28.000    8.000",
      "C200|S10    LINIE     68.000    40.000",
      index + "                        360.000     KURZ",
      "0400|5       END      0         0"}));
  EXPECT_THAT(Example("plate", "Smart_M", "msm"), IsSupersetOf<testing::Matcher<std::string>>({
      index + "360.000     90.000      *           *",
      HasSubstr("C000| 1      PKT      0.000    60.000   -10.000  *")}));
  EXPECT_THAT(Sandbox::Files(R"(C:\P)"), ElementsAre(Key("1003.mad"), Key("1003.pbh")));
}

// clang-format on

TEST_F(System, AnEnglishMillAsksForTheOriginAndWritesEnglishWords) {
  Sandbox::Write(R"(C:\ZOL\ZOL.cfg)", "[Common]\r\nLang|ENG\r\n[Ende]\r\n");
  Sandbox::Write(R"(C:\ZOL\Fraesen.opt)", "0 0 1");
  const ProgramRun run = Run("M32", "examples/plate.dxf", "tests/system/english.script");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_THAT(Shorten(Sandbox::Read(R"(C:\ZOL\M32\Island.mba)")),
              IsSupersetOf({"C200|S1     LINE      8.000     0.000",
                            "C200| 2     CW        -8.000    0.000     8.000"}));
  EXPECT_THAT(MessagesIn(run.output),
              ElementsAre("Chain is not closed! A closed chain must be chosen.",
                          HasSubstr("The program name must not hold")));
}

TEST_F(System, AMissingCompanionIsNamedAndEndsTheHostWithStatusOne) {
  const std::string path = R"(C:\ZOL\Edit\ZolUnitsT32.dll)";
  const auto expect = [&](const std::string& message) {
    const ProgramRun run = Run("T32", "examples/shaft.dxf", "examples/shaft-T32.script");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(MessagesIn(run.output), ElementsAre(message + " -> " + path));
  };
  RemoveFile(path);
  expect("Fehler: AfxLoadLibrary - Kein Zugriff auf");
  ASSERT_TRUE(RenameFile(R"(C:\ZOL\Edit\ZolEditT32.dll)", path));
  expect("Fehler: GetProcAddress - Funktion nicht gefunden");
}

}  // namespace
}  // namespace zol
