#include "hook/program/assembly.h"

#include <gmock/gmock.h>

#include "platform/text.h"
#include "tests/support/profiles.h"
#include "tests/support/rows.h"

namespace zol {
namespace {

using testing::ElementsAre;

Lines InFull(const ShortRows& rows) { return SplitLines(Expand(rows, "\n")); }

ShortRows Assembled(const ProgramSources& sources, const ControlProfile& profile) {
  return Shorten(Expand(AssembleProgram(sources, profile.Units)));
}

TEST(Assembly, UnitsAreNumberedThroughAllMacrosIntoTheEndUnit) {
  const ProgramSources sources = {
      InFull({"0000|h", "0100|0  head", "-", "*", "4000|shape", "0000|never"}),
      {InFull({"-", "0000|h", "1000|17 a", "5000|shape", "-", "-", "0000|h", "0000dropped",
               "1100|1  b", "-", "*"}),
       InFull({"0000|h", "-", "1200|999c", "*", "5100|behind the end row"})},
      InFull({"-", "0000|h", "0400|1  not here", "0500|1  end", "*"})};
  EXPECT_THAT(Assembled(sources, kProfileT32),
              ElementsAre("0000|h", "0100|0  head", "-",                     //
                          "0000|h", "1000|1  a", "5000|shape", "-",          //
                          "0000|h", "1100|2  b", "-",                        //
                          "0000|h", "1200|3  c", "5100|behind the end row",  //
                          "0000|h", "0400|1  not here", "0500|4  end"));
}

TEST(Assembly, ATemplateWithoutAUnitRowCountsAsMissing) {
  EXPECT_TRUE(HoldsUnit(InFull({"0000|h", "0100|0", "*"}), kProfileT32.Units));
  EXPECT_FALSE(HoldsUnit(InFull({"-", "0000|h", "5000|shape", "0100|0", "*"}), kProfileT32.Units));
}

TEST(Assembly, AMacroIsWholeIfItBeginsWithARowHoldsAUnitAndIsClosed) {
  const std::string separator = Expand({"-"}, "");
  const std::string unit = "2000|1";
  const std::pair<ShortRows, bool> macros[] = {
      {{"-", "0000|h", unit, "C000|shape", "-", "*"}, true},
      {{"-", "0000|h", unit, "C000|shape", "-"}, true},
      {{"0000|h", "", unit, "short", "*", "behind the end row"}, true},
      {{"-", "0000|h", "0300|1     M CODE", "*"}, true},
      {{}, false},
      {{"\xEF\xBB\xBF" + separator, "0000|h", unit, "-", "*"}, false},
      {{"Two lines", "of prose"}, false},
      {{"-", "0000|h", "prose about a face", "ends in 1234", "-", "*"}, false},
      {{"-", "0000|h", "B000|tool", "C000|shape", "-", "*"}, false},
      {{"-", "0000|h", unit, "C000|shape"}, false},
      {{"-", "0000|h", unit, " 1      PKT      30.0"}, false},
      {{"-", "0000|h", unit, separator.substr(0, 134)}, false},
  };
  for (const ControlProfile* profile : {&kProfileT32, &kProfileTMA, &kProfileM32}) {
    for (const auto& [rows, whole] : macros) {
      EXPECT_EQ(IsWholeMacro(InFull(rows), profile->Units), whole) << testing::PrintToString(rows);
    }
  }
  EXPECT_FALSE(IsWholeMacro(InFull({"-", "0000|h", "5000|shape", "-", "*"}), kProfileT32.Units));
}

TEST(Assembly, AFourDigitUnitNumberShiftsNoColumn) {
  const ProgramSources sources = {
      .macros = std::vector(1000, InFull({"0000|h", "2000|1     BOHREN", "-"})),
      .end_template = InFull({"0400|1       ENDE"})};
  const ShortRows program = Assembled(sources, kProfileTMA);
  EXPECT_EQ(program.at(998 * 3 + 1), "2000|999   BOHREN");
  EXPECT_EQ(program.at(999 * 3 + 1), "2000|1000  BOHREN");
  EXPECT_EQ(program.back(), "0400|1001    ENDE");
}

}  // namespace
}  // namespace zol
