#include <gmock/gmock.h>

#include <clocale>
#include <locale>

#include "platform/files.h"
#include "tests/support/sandbox.h"
#include "tests/system/loaded_hook.h"

namespace zol {
namespace {

using testing::HasSubstr;

Terminal Recording(const std::string& script, std::string& output) {
  Terminal terminal = ScriptTerminal("script", script);
  terminal.write = [&](std::string_view text) { output += text; };
  return terminal;
}

TEST(EntryPoints, AnyReleaseOfVersion15IsAccepted) {
  const Sandbox sandbox;
  const LoadedHook hook("T32", "examples/shaft.dxf");
  for (const int version : {1500, 1599}) EXPECT_EQ(hook.Version(version), version);
  for (const int version : {1499, 1600, 0}) EXPECT_EQ(hook.Version(version), 1500);
}

TEST(EntryPoints, ACancelledStartMakesTheControlsFolderAndNoFile) {
  const Sandbox sandbox;
  const std::tuple<const char*, std::string, unsigned> hooks[] = {
      {"T32", "T32", 0x80000000}, {"T64", "640_T", 0x80000000},   {"TMA", "Matrix_T", 0},
      {"M32", "M32", 0x80000000}, {"MSM", "Smart_M", 0x80000000},
  };
  for (const auto& [control, folder, result] : hooks) {
    EXPECT_EQ(LoadedHook(control, "examples/shaft.dxf").Main(ScriptTerminal("", "escape")), result);
    EXPECT_TRUE(is_directory(sandbox.Native("C/ZOL/" + folder)));
  }
  EXPECT_THAT(Sandbox::Files(R"(C:\ZOL\TMP)"), testing::IsEmpty());
}

TEST(EntryPoints, ANewLanguageNeedsNoRestartOfTheHost) {
  const Sandbox sandbox;
  const LoadedHook hook("TMA", "examples/shaft.dxf");
  std::string output;
  hook.Main(Recording("show\nescape", output));
  Sandbox::Write(R"(C:\ZOL\ZOL.cfg)", "[Common]\nLang|ENG\n");
  hook.Main(Recording("show\nescape", output));
  EXPECT_THAT(output, testing::ContainsRegex("dialog: Baustein erzeugen.*dialog: Create module"));
}

TEST(EntryPoints, AHostWithADecimalCommaGetsTheSameFiles) {
  const Sandbox sandbox;
  const auto macros = [] {
    std::string output;
    LoadedHook("T32", "tests/system/main_road/part.dxf")
        .Main(Recording(ReadSourceFile("tests/system/main_road/script"), output));
    return Sandbox::Files(R"(C:\ZOL\T32)");
  };
  const auto expected = macros();
  ASSERT_THAT(expected.begin()->second, HasSubstr("55.858"));

  const std::string make = "localedef -i de_DE -f ISO-8859-1 " + sandbox.Native("de").string();
  ASSERT_EQ(std::system(make.c_str()), 0);
  setenv("LOCPATH", sandbox.Native("").c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "de"), nullptr);
  ASSERT_EQ(std::to_string(0.5), "0,500000");
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  std::locale::global(std::locale(std::locale::classic(), new Comma));

  remove_all(sandbox.Native("C/ZOL/T32"));
  EXPECT_EQ(macros(), expected);
  std::locale::global(std::locale::classic());
}

}  // namespace
}  // namespace zol
