#include "platform/text.h"

#include <gmock/gmock.h>

#include "platform/numbers.h"

namespace zol {
namespace {

TEST(Text, EveryByteSurvivesTheWayThroughUtf8) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
  EXPECT_EQ(FromUtf8("Übergänge €"),
            "\xDC"
            "berg\xE4nge \x80");
}

TEST(Text, ForeignInputStillTakesOneColumnACharacter) {
  EXPECT_EQ(FromUtf8("aЖb😀"), "a?b?");
  EXPECT_EQ(FromUtf8("l\xF6schen \xC3"), "l\xF6schen \xC3");
}

TEST(Text, UpperCaseKnowsUmlauts) {
  EXPECT_EQ(ToUtf8(ToUpper(FromUtf8("größe ÷ 4a"))), "GRÖßE ÷ 4A");
}

TEST(Numbers, AreWrittenWithThreeDecimalsAndTheSignOfZero) {
  EXPECT_EQ(FormatFixed(-25.5), "-25.500");
  EXPECT_EQ(FormatFixed(0.9996), "1.000");
  EXPECT_EQ(FormatFixed(-0.0), "-0.000");
  EXPECT_EQ(FormatFixed(-0.0004), "-0.000");
  EXPECT_EQ(FormatFixed(-1.7e308).size(), 1 + 309 + 4);
}

TEST(Numbers, AreReadOnlyWhenWholeAndFinite) {
  EXPECT_EQ(ParseNumber(" +2.5 "), 2.5);
  EXPECT_EQ(ParseNumber("-.5e1"), -5);
  for (const char* text : {"", "2,5", "2.5mm", "nan", "inf", "1e999", "+-1", "1 2"}) {
    EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
  }
  EXPECT_EQ(ParseInteger("99999999999"), std::nullopt);
}

}  // namespace
}  // namespace zol
