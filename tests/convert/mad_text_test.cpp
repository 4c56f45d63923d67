#include <gmock/gmock.h>

#include <optional>

#include "convert/program_file.h"
#include "tests/convert/programs.h"

namespace zol {
namespace {

using namespace std::string_literals;

constexpr size_t kLine = 130;

MadText Convert(std::string_view control, std::string_view path, std::string_view bytes) {
  return ConvertToMad(*FindMadControl(control), path, bytes);
}

std::optional<Refusal> RefusalOf(const MadText& text) {
  if (const auto* refusal = std::get_if<Refusal>(&text)) return *refusal;
  return std::nullopt;
}

std::string FourthLine(const MadText& text) {
  return std::get<std::string>(text).substr(3 * kLine, kLine);
}

std::string DataLines(const MadText& text) {
  const auto& lines = std::get<std::string>(text);
  return lines.substr(4 * kLine, lines.size() - 6 * kLine);
}

TEST(MadText, TheNameIsTheFirstRunOfBytesAndAtMost32) {
  const auto line = [](const char* control, const char* path, const std::string& name) {
    return FourthLine(Convert(control, path, ProgramHeader(250, name)));
  };
  const std::string start = "11000100000032";
  EXPECT_EQ(line("640_T", ".T6M", ""), Line(start, "1701"));
  EXPECT_EQ(line("640_T", ".T6M", "\0\0a\xE4\0CD"s), Line(start + Zeros(12) + "02a\xE4", "1701"));
  EXPECT_EQ(line("640_T", ".T6M", std::string(32, 'w')),
            Line(start + Zeros(12) + "20" + std::string(32, 'w'), "1701"));
  EXPECT_EQ(line("M32", ".M3M", "\r\n\xE4"), Line(start + Zeros(8) + "0D0AE4", "2101"));
  EXPECT_EQ(line("T32", ".T3M", std::string(32, 'w')),
            Line(start + Zeros(8) + std::string(38, '7') + "01" + std::string(24, '7'), "1101"));

  for (const char* name : {"A\nB", "A\r"}) {
    EXPECT_EQ(RefusalOf(Convert("640_T", ".T6M", ProgramHeader(250, name))),
              Refusal::kLineEndInName);
  }
}

TEST(MadText, TheProgramNumberIsWhatTheFileNameBeginsWith) {
  const std::string program = ProgramHeader(250, "");
  for (const auto& [path, number] : {std::pair{R"(C:\12\PART7.MPM)", "00000000"},
                                     {R"(C:\ +010x5.MPM)", "0000000A"},
                                     {R"(C:\12/65536.MPM)", "00010000"},
                                     {R"(C:\4294967295.MPM)", "FFFFFFFF"},
                                     {R"(C:\47111234)", "00001267"}}) {
    EXPECT_EQ(FourthLine(Convert("Mplus", path, program)).substr(14, 8), number) << path;
  }
  EXPECT_EQ(FourthLine(Convert("M32", "65535.M3M", program)).substr(14, 8), "FFFF0000");

  for (const auto& [control, path] : {std::pair{"M32", "65536.M3M"},
                                      {"M32", "-1.M3M"},
                                      {"Mplus", "-1.MPM"},
                                      {"Mplus", "4294967296.MPM"},
                                      {"Mplus", "18446744073709551617.MPM"}}) {
    EXPECT_EQ(RefusalOf(Convert(control, path, program)), Refusal::kNumberOutOfRange) << path;
  }
}

TEST(MadText, TheSizeIsRoundedDownAndMustFitSixteenBits) {
  const auto convert = [](size_t body) {
    return Convert("M32", "1.M3M", ProgramHeader(250, "") + Counting(body));
  };
  for (const auto& [body, field] :
       {std::pair{49, "0000"}, {12'799, "FF00"}, {12'800, "0001"}, {3'276'799, "FFFF"}}) {
    EXPECT_EQ(FourthLine(convert(body)).substr(8, 4), field) << body;
  }
  EXPECT_EQ(RefusalOf(convert(3'276'800)), Refusal::kSizeOutOfRange);
  EXPECT_EQ(RefusalOf(Convert("T32", "1.T3M", ProgramHeader(250, "", {0, 0xFFFFFFFF, 0}))),
            Refusal::kSizeOutOfRange);
}

TEST(MadText, RecordNumbersEndAtFFFF) {
  const std::string program = ProgramHeader(252, "") + Counting(3'932'160);
  EXPECT_TRUE(DataLines(Convert("Matrix_M", "1.PBD", program))
                  .ends_with(Line("10FFFF3C" + CountingHex(3'932'100, 60))));
  EXPECT_EQ(RefusalOf(Convert("Matrix_M", "1.PBD", program + 'x')), Refusal::kTooManyRecords);

  // Fewer bytes, but each section ends in a short record.
  const std::string sectioned = ProgramHeader(252, "", {1, 1, 3'932'041}) + Counting(3'932'043);
  EXPECT_EQ(RefusalOf(Convert("Smart_T", "1.PBG", sectioned)), Refusal::kTooManyRecords);
}

TEST(MadText, SectionsAreCutToTheBody) {
  const struct {
    Sizes sizes;
    std::string lines;
  } cases[] = {
      {{0, 0, 0}, ""},
      {{1, 1, 1}, Line("1000000100") + Line("1000010101") + Line("1000020103")},
      {{3, 9, 2}, Line("10000003000102") + Line("1000010103") + Line("100002020203")},
      {{0xFFFFFFFF, 2, 0xFFFFFFFF}, Line("1000000400010203") + Line("1000010400010203")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DataLines(Convert("640_T", "1.T6M", ProgramHeader(250, "", c.sizes) + Counting(4))),
              c.lines);
  }
  EXPECT_EQ(DataLines(Convert("T32", "1.t3m", ProgramHeader(250, ""))), ZeroSectionLines());
}

TEST(MadText, UnderAnotherExtensionAMillKeepsEveryByteAndALatheRefuses) {
  const MadText text = Convert("640_M", "1.M3M", Counting(120));
  EXPECT_EQ(FourthLine(text), Line("1100010002003200000001", "2301"));
  EXPECT_EQ(DataLines(text),
            Line("1000003C" + CountingHex(0, 60)) + Line("1000013C" + CountingHex(60, 60)));

  for (const char* lathe : {"Smart_T", "Matrix_T", "640_T", "Tplus", "T32"}) {
    EXPECT_EQ(RefusalOf(Convert(lathe, "1.M3M", ProgramHeader(252, ""))), Refusal::kWrongExtension);
  }
}

}  // namespace
}  // namespace zol
