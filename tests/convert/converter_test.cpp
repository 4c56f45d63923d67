#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/files.h"
#include "platform/library.h"
#include "tests/convert/programs.h"
#include "tests/support/sandbox.h"

namespace zol {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

class Converter : public testing::Test {
 protected:
  static std::string Path(const std::string& name) { return R"(C:\NC\)" + name; }
  static void Put(const std::string& name, std::string_view bytes) {
    Sandbox::Write(Path(name), bytes);
  }
  static auto Files() { return Sandbox::Files(Path("")); }

  std::string Convert(const std::string& name, const std::string& control) const {
    return library_.Find<std::string(std::string, std::string)>("Maz2MadStart")(Path(name),
                                                                                control);
  }

  // The messages of a conversion that must come to nothing.
  std::vector<std::string> Fail(const std::string& name, const std::string& control) const {
    const ScriptedUser user;
    const auto before = Files();
    EXPECT_EQ(Convert(name, control), "");
    EXPECT_EQ(Files(), before);
    return user.messages();
  }

  static auto Refuses(const std::string& name, const std::string& reason) {
    return ElementsAre(AllOf(HasSubstr(Path(name)), HasSubstr(reason)));
  }

  const Sandbox sandbox_;
  const Library library_ = Library::Load(R"(C:\ZOL\KONVERT\ZolMadConv.dll)").value();
  const std::string matrix_program_ = ProgramHeader(252, "AB") + Counting(100);
};

TEST_F(Converter, AT32ProgramBecomesItsMadFileAndTheEarlierOneTheBackup) {
  Put("4711.T3M", ProgramHeader(250, "AB12", {250, 1000, 20}) + Counting(1270));
  Put("4711.mad", "earlier");
  Put("4711.madBAK", "older");
  Put("4711.mad.~2", "not ours");

  std::string mad = Line("311100000001") + Line("3000126701") + Line("32") +
                    "110001001400321267000041423132" + Zeros(30) + "01" + Zeros(62) + "1101\r\n" +
                    ZeroSectionLines();
  for (size_t i = 0; i < 16; ++i) {
    mad += Line("1000" + CountingHex(5 + i, 1) + "3C" + CountingHex(250 + 60 * i, 60));
  }
  mad += Line("10001528" + CountingHex(1210, 40)) + Line("10001614" + CountingHex(1250, 20)) +
         TrailerLines();
  ASSERT_EQ(mad.size(), 29 * 130);

  const ScriptedUser user;
  EXPECT_EQ(Convert("4711.T3M", "T32"), "");
  EXPECT_THAT(Files(), ElementsAre(Pair("4711.mad", mad), Pair("4711.mad.~2", "not ours"),
                                   Pair("4711.madBAK", "earlier")));
  EXPECT_THAT(user.messages(), IsEmpty());
}

TEST_F(Converter, EachControlGetsItsOwnMadFile) {
  // The sizes and the body's length give different size values in either unit.
  constexpr Sizes kSizes = {100, 200, 5};
  const auto record = [](const char* start, size_t first, size_t count) {
    return Line(start + CountingHex(first, count));
  };
  const std::string sections = record("1000003C", 0, 60) + record("10000128", 60, 40) +
                               record("1000023C", 100, 60) + record("1000033C", 160, 60) +
                               record("1000043C", 220, 60) + record("10000514", 280, 20) +
                               record("10000605", 305, 5);
  const std::string zero_first = ZeroSectionLines() + record("1000053C", 100, 60) +
                                 record("1000063C", 160, 60) + record("1000073C", 220, 60) +
                                 record("10000814", 280, 20) + record("10000905", 305, 5);
  const std::string whole = record("1000003C", 0, 60) + record("1000013C", 60, 60) +
                            record("1000023C", 120, 60) + record("1000033C", 180, 60) +
                            record("1000043C", 240, 60) + record("1000050A", 300, 10);
  const struct {
    std::string control;
    std::string file;
    size_t header;
    std::string code;
    std::string number;
    std::string size_to_name;
    std::string data;
    bool returns_path;
  } cases[] = {
      {"Smart_T", "4711.PBG", 252, "29", "0000126701", "02006400001267000002Az", sections, true},
      {"Smart_M", "4711.PBH", 252, "31", "0000126701", "03006400001267000002Az", whole, true},
      {"Matrix_T", "4711.PBF", 252, "19", "0000126701", "01006400001267000002Az", whole, true},
      {"Matrix_M", "4711.PBD", 252, "27", "0000126701", "03006400001267000002Az", whole, true},
      {"640_T", "4711.T6M", 250, "17", "0000126701", "04003200001267000002Az", sections},
      {"640_M", "4711.M6M", 250, "23", "0000126701", "060032000012670000417A", whole},
      {"Tplus", "4711.TPM", 250, "15", "126701", "04003212670000417A" + Zeros(70) + "01",
       zero_first},
      {"Mplus", "4711.MPM", 250, "22", "0000126701", "060032000012670000417A", whole},
      {"T32", "4711.T3M", 250, "11", "126701", "04003212670000417A" + Zeros(34) + "01", zero_first},
      {"M32", "4711.M3M", 250, "21", "1267", "06003212670000417A", whole},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    Put(c.file, ProgramHeader(c.header, "Az", kSizes) + Counting(310));
    const std::string mad = Line("31" + c.code + "00000001") + Line("3000" + c.number) +
                            Line("32") + Line("11000100" + c.size_to_name, c.code + "01") + c.data +
                            TrailerLines();
    EXPECT_EQ(Convert(c.file, c.control), c.returns_path ? Path(c.file) + "\n" : "");
    EXPECT_THAT(Files(), ElementsAre(Pair("4711.mad", mad)));
    RemoveFile(Path("4711.mad"));
  }
}

TEST_F(Converter, AnUnknownControlTouchesNothingAndSaysNothing) {
  Put("1.PBD", matrix_program_);
  Put("1.mad", "earlier");
  for (const char* control : {"", "matrix_m", "Matrix_M ", "Matrix"}) {
    EXPECT_THAT(Fail("1.PBD", control), IsEmpty()) << control;
  }
}

TEST_F(Converter, ARefusalNamesFileAndReasonAndTouchesNothing) {
  Put("1.MAD", "earlier");
  Put("1.madBAK", "older");
  Put("1.PBD", matrix_program_.substr(0, 251));
  Put("ab", matrix_program_);
  Put("-1.PBD", matrix_program_);
  EXPECT_THAT(Fail("1.PBH", "Smart_M"), Refuses("1.PBH", "fehlt"));
  EXPECT_THAT(Fail("1.PBD", "Matrix_M"), Refuses("1.PBD", "kürzer als der Programmkopf"));
  EXPECT_THAT(Fail("1.PBD", "Matrix_T"), Refuses("1.PBD", "Endung passt nicht"));
  EXPECT_THAT(Fail("1.MAD", "Matrix_M"), Refuses("1.MAD", "wie ihre MAD-Datei"));
  EXPECT_THAT(Fail("ab", "Matrix_M"), Refuses("ab", "zu kurz"));
  EXPECT_THAT(Fail("-1.PBD", "Matrix_M"), Refuses("-1.PBD", "Programmnummer"));
}

TEST_F(Converter, AFullDiskCostsNeitherProgramNorMadFileNorBackup) {
  Put("1.PBD", matrix_program_);
  Put("1.mad", "earlier");
  Put("1.madBAK", "older");

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit one_byte_short{8 * 130 - 1, limit.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &one_byte_short);
  const auto messages = Fail("1.PBD", "Matrix_M");
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_THAT(messages, Refuses("1.PBD", "nicht geschrieben"));
}

TEST_F(Converter, AFolderInTheMadFilesPlaceStays) {
  Put("1.PBD", matrix_program_);
  Put(R"(1.mad\inside)", "kept");
  Put("1.madBAK", "older");
  EXPECT_THAT(Fail("1.PBD", "Matrix_M"), Refuses("1.PBD", "nicht geschrieben"));
  EXPECT_EQ(Sandbox::Read(Path(R"(1.mad\inside)")), "kept");
}

TEST_F(Converter, ABlockedBackupStopsOnlyAConversionThatNeedsIt) {
  Put("1.PBD", matrix_program_);
  Put("1.mad", "earlier");
  ASSERT_TRUE(MakeFolder(Path("1.madBAK")));
  EXPECT_THAT(Fail("1.PBD", "Matrix_M"),
              ElementsAre("Backup-Datei von MAD konnte nicht geschrieben werden( Schreibschutz, "
                          "Systemattribut..?)"));

  RemoveFile(Path("1.mad"));
  EXPECT_EQ(Convert("1.PBD", "Matrix_M"), Path("1.PBD\n"));
  EXPECT_THAT(Files(), ElementsAre(Key("1.mad")));
  EXPECT_TRUE(FolderExists(Path("1.madBAK")));
}

}  // namespace
}  // namespace zol
