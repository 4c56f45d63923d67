#include "hook/macro/result_dialog.h"
#include "tests/hook/hook_test.h"

namespace zol {
namespace {

constexpr char kSettings[] = R"(C:\ZOL\ZOL.cfg)";
constexpr char kEnglish[] = "[Common]\r\nLang|ENG\r\n[Ende]\r\n";

using Language = HookTest;

TEST_F(Language, OnlyAnExactEntryInsideTheSectionChoosesIt) {
  const std::pair<const char*, const char*> files[] = {
      {kEnglish, "ENG"},
      {"Lang|ENG\n[Common]\n[Ende]\nLang|ENG\n", "before"},
      {"[Common]\nlang|ENG\nLang |ENG\nLang\nSpec|MM\n", "before"},
      {"[Common]\nLang|DEU\n[Ende]\n[Common]\nLang|ENG |x", "ENG |x"},
  };
  Settings settings;
  for (const auto& [text, lang] : files) {
    settings.Lang = "before";
    Sandbox::Write(kSettings, text);
    ReadCommonSettings(settings);
    EXPECT_EQ(settings.Lang, lang) << text;
  }
  RemoveFile(kSettings);
  ReadCommonSettings(settings);
  EXPECT_EQ(settings.Lang, "DEU");
}

TEST_F(Language, EveryGermanTextHasAnEnglishOne) {
  const TextTable german = hook().texts;
  const auto english = OpenLanguageLibrary({"ENG"});
  for (int entry = 1; entry <= 128; ++entry) {
    if (german[static_cast<Text>(entry)].empty()) continue;
    EXPECT_TRUE(english->FindText(entry + (entry <= 70 ? 1100 : 1240))) << entry;
  }
}

TEST_F(Language, EachControlLoadsItsOwnRanges) {
  Sandbox::Write(kSettings, kEnglish);
  Use(kProfileT32);
  EXPECT_EQ(hook().texts[Text::kBlockTitle], "Create module");
  EXPECT_EQ(hook().texts[Text::kAngleC], "C-Axis");
  EXPECT_EQ(DefaultMacroName(hook(), 0x26), "LFT");
  Use(kProfileTMA);
  EXPECT_EQ(DefaultMacroName(hook(), 0x10), "MATERIAL");
  EXPECT_EQ(DefaultMacroName(hook(), 0x37), "T.TAP");
  for (const ControlProfile* mill : {&kProfileM32, &kProfileMSM}) {
    Use(*mill);
    EXPECT_EQ(DefaultMacroName(hook(), 0x66), "SLOT");
    EXPECT_EQ(hook().words[UnitWord::kCounterClockwise], "CCW");
    EXPECT_THAT(hook().texts[Text::kBadProgramName], testing::EndsWith(R"(\ / : * ? " < > |)"));
  }
}

TEST_F(Language, EnglishOutlastsItsLibraryButNotTheChoiceOfGerman) {
  Sandbox::Write(kSettings, kEnglish);
  Use(kProfileM32);
  RemoveFile(R"(C:\ZOL\Common\ZolLangEN.dll)");
  Prepare(hook());
  EXPECT_EQ(hook().texts[Text::kTakeOver], "Take over");

  RemoveFile(kSettings);
  Prepare(hook());
  EXPECT_EQ(hook().texts[Text::kTakeOver], "\334bernehmen");
  EXPECT_EQ(hook().words[UnitWord::kLine], "LINIE");

  Sandbox::Write(kSettings, kEnglish);
  Use(kProfileM32);
  EXPECT_EQ(hook().texts[Text::kManage], "Verwalten");
}

}  // namespace
}  // namespace zol
