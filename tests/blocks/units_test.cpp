// The building-block libraries, loaded as the hooks load them.

#include <gmock/gmock.h>

#include <set>

#include "common/companions.h"
#include "platform/files.h"
#include "platform/library.h"
#include "tests/support/rows.h"
#include "tests/support/sandbox.h"

namespace zol {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A row from its code and the columns of its texts.
std::string At(std::string code, std::initializer_list<std::pair<size_t, const char*>> texts) {
  std::string row;
  for (const auto& [column, text] : texts) row.append(column - row.size(), ' ').append(text);
  return code.append("|").append(row);
}

// Each value begins in the column of a caption of the header above it. A single blank does not end
// a value.
void ExpectValuesUnderCaptions(const ShortRows& rows) {
  // These have no caption: a row's number and name, a tool's side and suffix.
  const std::set<size_t> number_and_name = {1, 6, 7};
  std::map<std::string, std::set<size_t>> of_tools = {
      {"0400", {29, 65}},     {"0600", {15, 27, 40}},
      {"0800", {15, 27, 40}}, {"1100", {35, 48, 71, 84}},
      {"1400", {35, 48}},     {"1500", {103}},
      {"B000", {15}},         {"B100", {15, 29}},
      {"B200", {15, 29}},     {"B400", {15, 29}},
  };
  std::string header;
  for (const std::string& row : rows) {
    if (row == "-" || row == "*") continue;
    const std::string code = row.substr(0, 4);
    const std::string text = row.substr(5);
    if (code == "0000") header = " " + text + std::string(131, ' ');
    for (size_t column = text.find_first_not_of(' '); code != "0000" && column < text.size();
         column = text.find_first_not_of(' ', text.find("  ", column))) {
      const bool captioned = header.at(column) == ' ' && header.at(column + 1) != ' ';
      EXPECT_TRUE(captioned || number_and_name.contains(column) || of_tools[code].contains(column))
          << "column " << column << " of " << row;
    }
  }
}

class Units : public testing::Test {
 protected:
  static Library Load(const std::string& control) {
    return Library::Load(R"(C:\ZOL\Edit\ZolUnits)" + control + ".dll").value();
  }

  int Call(const Library& library, const char* entry, int mode, const std::string& script = "") {
    const ScriptedUser user(script);
    const int result = library.Find<UnitsEntry>(entry)(mode);
    output_ = user.output();
    return result;
  }

  ShortRows Template(const std::string& control, int button) {
    EXPECT_EQ(Call(Load(control), "Baustein", 0, "click " + std::to_string(button)), 1);
    return Shorten(Sandbox::Read(control[0] == 'M' ? kMillTemplateFile : kLatheTemplateFile));
  }

  const Sandbox sandbox_;
  std::string output_;
};

TEST_F(Units, EachButtonWritesTheWholeTemplateOfItsUnit) {
  const struct {
    const char* control;
    int first_button;
    std::vector<const char*> codes;
  } runs[] = {
      {"T32", 30000, {"02", "03", "04", "05", "08", "09", "0B", "18", "27"}},
      {"T32",
       30011,
       {"10", "11", "12", "13", "14", "15", "16", "17", "20", "21", "22", "23", "28"}},
      {"T64", 30031, {"24", "25", "26"}},
      {"TMA", 30000, {"04", "05", "06", "07", "08", "0B", "10", "11", "12", "13", "14"}},
      {"TMA", 30011, {"30", "31", "32", "33", "34", "35", "36", "37"}},
      {"TMA", 30019, {"20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "2A", "2B"}},
      {"TMA", 30031, {"40", "41", "42", "43", "44", "50", "51", "52", "53"}},
      {"TMA", 30040, {"60", "61", "62", "63", "64", "65", "66"}},
      {"M32", 30030, {"2B", "40", "41", "42", "43", "44", "50", "51", "52", "53", "60"}},
  };
  for (const auto& run : runs) {
    int button = run.first_button;
    for (const std::string code : run.codes) {
      const ShortRows rows = Template(run.control, button++);
      EXPECT_EQ(rows.front(), "-");
      EXPECT_EQ(rows.at(2).substr(0, 6), code + "00|1");
      EXPECT_THAT(ShortRows(rows.begin(), rows.end() - 1),
                  testing::Each(testing::MatchesRegex("-|[0-9A-F]{4}\\|.*")));
      EXPECT_EQ(rows.back(), "*");
      ExpectValuesUnderCaptions(rows);
    }
  }
}

TEST_F(Units, TemplatesAreExactToTheColumn) {
  Template("T32", 30019);
  // clang-format off
  EXPECT_EQ(Sandbox::Read(kLatheTemplateFile), Expand({"-",
      At("0000", {{0, "ENr."}, {6, "EINH"}, {16, "#"}, {19, "DURCH"}, {29, "TIEFE"}, {39, "TIEFE1"},
                  {49, "TIEFE2"}, {59, "TIEFE3"}, {79, "V"}, {89, "VORSCHUB"}, {99, "WERKZEUG"}}),
      At("2000", {{0, "1"}, {6, "FBR"}, {10, "PLA"}, {16, "0"}, {19, "10."}, {29, "11."},
                  {39, "12."}, {49, "13."}, {59, "14."}, {79, "15"}, {89, "16."}}),
      At("0000", {{0, "SEQ"}, {8, "FIG"}, {17, "SPT-R/x"}, {27, "SPT-W/y"}, {37, "SPT-Z"},
                  {47, "SPT-Y/C"}, {57, "CTR1/ABS"}, {67, "CTR2"}, {77, "Nr"}, {87, "WINKL"},
                  {97, "TYP"}}),
      At("6000", {{1, "1"}, {8, "PKT"}, {47, "*"}, {57, "*"}, {67, "*"}, {77, "*"}, {87, "*"},
                  {97, "*"}}),
      "-", "*"}));

  EXPECT_THAT(Template("TMA", 30018), ElementsAre("-",
      At("0000", {{0, "ENr."}, {8, "EINH"}, {17, "ABSCH."}, {34, "NOM-D"}, {44, "ABSTAND"}}),
      At("3700", {{0, "1"}, {6, "T.GBO"}, {17, "PLA"}, {34, "M 10."}, {44, "0.12345"}}),
      At("0000", {{0, "SNr."}, {8, "WKZ"}, {20, "NOM"}, {30, "Nr"}, {35, "TYP"}, {47, "TIEFE-1"},
                  {59, "TIEFE-2"}, {71, "TIEFE-3"}, {83, "SCHLIC-X"}, {95, "SCHLIC-Z"},
                  {107, "SCH."}, {113, "VOR."}, {119, "M"}, {123, "M"}, {127, "M"}}),
      At("B400", {{1, "1"}, {6, "T.GBO"}, {15, "PLA"}, {20, "M10.A"}, {35, "0"}, {47, "3."},
                  {59, "*"}, {71, "*"}, {83, "*"}, {95, "*"}, {107, "130"}, {113, "*"}}),
      At("0000", {{0, "FRM"}, {37, "SPT-Z"}, {57, "EPT-Z"}}),
      "AD00| 1", "-", "*"));
  // clang-format on
}

TEST_F(Units, HeadAndEndUnitsComeWithoutADialog) {
  const auto written = [] { return Shorten(Sandbox::Read(kLatheTemplateFile)); };
  EXPECT_EQ(Call(Load("T32"), "Baustein", 1), 1);
  EXPECT_THAT(written(), ElementsAre(HasSubstr("DBRE"), HasSubstr("0100|0     C45"), "-", "*"));
  EXPECT_EQ(Call(Load("TMA"), "BauRove", 4), 1);
  EXPECT_THAT(written(), ElementsAre("-", HasSubstr("AUSF."),
                                     At("0400", {{0, "1"}, {8, "ENDE"}, {107, "1"}}), "*"));
  EXPECT_EQ(Call(Load("T32"), "BauRove", 4), 0);
  EXPECT_EQ(Call(Load("TMA"), "BauRove", 5), 0);
  EXPECT_EQ(Call(Load("T32"), "Baustein", 5), 0);
  EXPECT_EQ(Call(Load("T32"), "Baustein", 12), 0);
}

TEST_F(Units, TheHeadUnitsHaveTheirValuesUnderTheirCaptions) {
  for (const char* control : {"T32", "TMA"}) {
    EXPECT_EQ(Call(Load(control), "BauRove", 1), 1);
    ExpectValuesUnderCaptions(Shorten(Sandbox::Read(kLatheTemplateFile)));
  }
}

TEST_F(Units, TheLastWriteResultLastsForOneLoad) {
  {
    const Library library = Load("T32");
    EXPECT_EQ(Call(library, "BauRove", 1), 1);
    EXPECT_EQ(Call(library, "BauRove", 0, "click Cancel"), 1);
  }
  const Library library = Load("T32");
  EXPECT_EQ(Call(library, "BauRove", 0, "escape"), 0);
  EXPECT_EQ(Call(library, "BauRove", 1), 1);

  // This file opens, and then takes no data.
  RemoveFile(kLatheTemplateFile);
  std::filesystem::create_symlink("/dev/full", sandbox_.Native("C/ZOL/TMP/BAU.TBA"));
  EXPECT_EQ(Call(library, "BauRove", 0, "click Welle"), 0);
  EXPECT_EQ(output_, "");
}

TEST_F(Units, TheHooksAreOfferedNoSpecialUnitButRou) {
  for (const auto& [control, disabled] : {std::pair{"T32", 8}, {"TMA", 10}}) {
    Call(Load(control), "BauRove", 0, "show\nescape");
    int count = 0;
    for (size_t at = 0; (at = output_.find("(disabled)", at + 1)) != std::string::npos;) ++count;
    EXPECT_EQ(count, disabled);
    EXPECT_THAT(output_, HasSubstr("[ ROU ]\n"));
  }
}

TEST_F(Units, CaptionsFollowTheSettings) {
  Call(Load("TMA"), "BauRove", 0, "show\nescape");
  EXPECT_THAT(output_, testing::AllOf(HasSubstr("dialog: Zyklen"), HasSubstr("30042 [ Erhöhung ]"),
                                      HasSubstr("30051 Flächenbearbeitung")));
  Sandbox::Write(R"(C:\ZOL\ZOL.cfg)", "[Common]\nLang|ENG\n");
  Call(Load("T32"), "BauRove", 0, "show\nescape");
  EXPECT_THAT(output_, testing::AllOf(HasSubstr("dialog: Mazatrol Units"), HasSubstr("[ Cancel ]"),
                                      HasSubstr("30023 [ CIR ]"), HasSubstr("30033 [ LFT ]")));
}

}  // namespace
}  // namespace zol
