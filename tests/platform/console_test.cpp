#include "platform/console/console.h"

#include <gmock/gmock.h>

#include "platform/dialog.h"
#include "tests/support/sandbox.h"

namespace zol {
namespace {

using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::HasSubstr;
using enum ControlKind;

class Sample : public CDialog {
 public:
  Sample()
      : CDialog({.caption = "Größe",
                 .controls = {{kOk, kButton, "OK"},
                              {10, kEdit},
                              {11, kCheckBox, "Prüfen"},
                              {12, kRadioButton, "A", {}, kGroupStart},
                              {13, kRadioButton, "B"},
                              {14, kListBox},
                              {15, kButton, "Off", {}, kDisabled},
                              {16, kButton, "Gone", {}, kHidden}}}) {
    Item(14).SetRows({"one", "two"});
    On(14, Event::kSelect, [this] { events.push_back("select " + Item(14).SelectedRow()); });
    On(14, Event::kOpen, [this] { events.push_back("open " + Item(14).SelectedRow()); });
  }

  void DoDataExchange(CDataExchange& exchange) override {
    DDX_Text(exchange, 10, number, "a number, please");
    DDX_Radio(exchange, 12, choice);
  }

  double number = 0;
  int choice = 0;
  std::vector<std::string> events;
};

TEST(Console, CommandsWorkTheControls) {
  const ScriptedUser user(
      "# comment\r\n\r\ntype 10 x\nclick OK\ntype 10 2.5\nclick Prüfen\nclick 13\nopen 14 1\n"
      "show\nclick 1\n");
  Sample dialog;
  EXPECT_EQ(dialog.DoModal(), kOk);
  EXPECT_EQ(dialog.number, 2.5);
  EXPECT_EQ(dialog.choice, 1);
  EXPECT_THAT(dialog.events, ElementsAre("select two", "open two"));
  EXPECT_EQ(user.output(),
            "message: a number, please\n"
            "dialog: Größe\n"
            "    1 [ OK ]\n"
            "   10 \"2.5\"\n"
            "   11 [x] Prüfen\n"
            "   12 ( ) A\n"
            "   13 (o) B\n"
            "   14 list\n"
            "        0 one\n"
            "   >    1 two\n"
            "   15 [ Off ] (disabled)\n");
}

TEST(Console, ABareFileNameLiesInTheInitialFolder) {
  const ScriptedUser user("file a b.tba\nfile D:\\c\nescape\n");
  const FileRequest request{.folder = R"(C:\ZOL\T32\)"};
  EXPECT_EQ(AskForFile(request), R"(C:\ZOL\T32\a b.tba)");
  EXPECT_EQ(AskForFile(request), R"(D:\c)");
  EXPECT_EQ(AskForFile(request), std::nullopt);
}

TEST(ConsoleDeathTest, AWrongScriptEndsTheRunWithItsLineNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"\nclick Off", "line 2: .*disabled"},  {"click 16", "line 1: .*hidden"},
      {"click 10", "line 1: .*no control"},   {"select 14 2", "line 1: .*no row"},
      {"chain 1", "line 1: .*is no command"}, {"show\nshow", "line 2: the input ends"},
  };
  for (const auto& [script, error] : cases) {
    const ScriptedUser user(script);
    EXPECT_EXIT(Sample().DoModal(), ExitedWithCode(2), error);
  }
}

TEST(Console, AtATerminalDialogsShowThemselvesAndMistakesAreForgiven) {
  std::string output;
  Terminal terminal = ScriptTerminal("", "click Off\nescape\n");
  terminal.interactive = true;
  terminal.write = [&](std::string_view text) { output += text; };
  Sample dialog;
  Console(terminal).Run(dialog);
  EXPECT_TRUE(dialog.ended());
  EXPECT_THAT(output, testing::StartsWith("dialog: Größe\n"));
  EXPECT_THAT(output, HasSubstr("> error: \"Off\" is disabled\n> "));
}

}  // namespace
}  // namespace zol
