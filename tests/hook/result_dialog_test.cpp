#include "hook/macro/result_dialog.h"

#include "tests/hook/hook_test.h"

namespace zol {
namespace {

using testing::Key;

class ResultDialog : public HookTest {
 protected:
  // The script up to the result dialog, after a chaining that the user cancels.
  const std::string pass_ = "click Zyklus neu\nclick ROU\nclick OK\n";
};

TEST_F(ResultDialog, TheButtonsSaveOrNotAndGoOnOrNot) {
  Session(pass_ + "click Ok, Weiter\nfile T.Boh\n" +  //
          pass_ + "click Ok, Weiter\nfile A.TBA\n" +  //
          pass_ + "click Ok, Weiter\nescape\n" +      //
          pass_ + "click Abbruch, Weiter\n" +         //
          pass_ + "click Ok, Ende\nfile B.tba\n");
  Session(pass_ + "click Abbruch, Ende\n");
  Session(pass_ + "escape\n");
  EXPECT_THAT(Sandbox::Files(R"(C:\ZOL\T32)"),
              ElementsAre(Key("A.TBA.tba"), Key("B.tba"), Key("T.Boh.tba")));
  EXPECT_EQ(host_.calls.size(), 7 * 3);
}

TEST_F(ResultDialog, ItStaysOpenWhenTheMacroCannotBeWritten) {
  Session(pass_ + "click Ok, Ende\nfile C:\\nowhere\\a\nclick Ok, Ende\nfile a\n");
  EXPECT_THAT(messages_,
              ElementsAre(R"(Die Datei C:\nowhere\a.tba konnte nicht geschrieben werden!)"));
  EXPECT_EQ(Shorten(Sandbox::Read(R"(C:\ZOL\T32\a.tba)")).size(), 6);
}

TEST_F(ResultDialog, WithoutAResultFileTheBlockStaysAsItWasConfirmed) {
  Sandbox::Write(R"(C:\ZOL\TMP\chook.tba)", Expand({"1000|unit"}));
  AsUser("click Ok, Ende\nfile a\n", [&] { DLG_ErgLaden(hook()).DoModal(); });
  EXPECT_THAT(messages_, ElementsAre("Ergebnisdatei nicht gefunden"));
  EXPECT_EQ(Sandbox::Read(R"(C:\ZOL\T32\a.tba)"), Expand({"1000|unit", "*"}));
}

}  // namespace
}  // namespace zol
