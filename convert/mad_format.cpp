#include "convert/mad_format.h"

#include <algorithm>
#include <array>

namespace zol {
namespace {

constexpr size_t kLineColumns = 128;
constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kHeaderAndTrailerLines = 6;

// Each record begins with its kind.
constexpr std::string_view kControlRecord = "31";
constexpr std::string_view kNumberRecord = "30";
constexpr std::string_view kHeaderEndRecord = "32";
constexpr std::string_view kProgramRecord = "11";
constexpr std::string_view kDataRecord = "10";
constexpr std::string_view kProgramEndRecord = "12";
constexpr std::string_view kFileEndRecord = "20";

constexpr std::string_view kFlag = "01";

constexpr size_t kDataBytesPerRecord = 60;
constexpr size_t kRecordNumberBytes = 2;
constexpr size_t kSizeBytes = 2;

constexpr uint64_t LargestIn(size_t bytes) { return (uint64_t{1} << 8 * bytes) - 1; }

constexpr auto kHexPairs = [] {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::array<std::array<char, 2>, 256> pairs{};
  for (size_t byte = 0; byte < pairs.size(); ++byte) {
    pairs[byte] = {kDigits[byte / 16], kDigits[byte % 16]};
  }
  return pairs;
}();

// One line. It is filled from the left, and what stays unfilled is zeros.
class Record {
 public:
  explicit Record(std::string_view kind) {
    line_.fill('0');
    Text(kind);
  }

  Record& At(size_t column) {
    column_ = column;
    return *this;
  }

  Record& Text(std::string_view text) {
    std::ranges::copy(text, &line_[column_]);
    return At(column_ + text.size());
  }

  Record& Hex(std::string_view bytes) {
    char* next = &line_[column_];
    for (const unsigned char byte : bytes) next = std::copy_n(kHexPairs[byte].data(), 2, next);
    return At(column_ + 2 * bytes.size());
  }

  // The lowest byte of `value`.
  Record& Byte(uint64_t value) { return Text({kHexPairs[value & 0xFF].data(), 2}); }

  Record& HighFirst(uint64_t value, size_t bytes) {
    for (size_t i = bytes; i > 0; --i) Byte(value >> 8 * (i - 1));
    return *this;
  }

  Record& LowFirst(uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) Byte(value >> 8 * i);
    return *this;
  }

  void AppendTo(std::string& text) const {
    text.append(line_.data(), line_.size()).append(kLineEnd);
  }

 private:
  std::array<char, kLineColumns> line_;
  size_t column_ = 0;
};

uint64_t SizeValue(const MadControl& control, const MadConversion& conversion) {
  return conversion.size / control.size_unit;
}

size_t CountDataRecords(const MadConversion& conversion) {
  size_t count = 0;
  for (const std::string_view block : conversion.blocks) {
    count += (block.size() + kDataBytesPerRecord - 1) / kDataBytesPerRecord;
  }
  return count;
}

Record ProgramRecord(const MadControl& control, const MadConversion& conversion) {
  constexpr size_t kCodeColumn = 124;
  const std::string_view name = conversion.program_name;

  Record record(kProgramRecord);
  record.Text("000100").LowFirst(SizeValue(control, conversion), kSizeBytes);
  record.Byte(control.size_unit).HighFirst(conversion.program_number, control.number_bytes);
  record.Text("0000");
  if (control.name_form == NameForm::kCounted) {
    record.Byte(name.size()).Text(name);
  } else {
    record.Hex(name);
  }
  // On the T32 this takes the place of a long name's twentieth byte.
  if (control.flag_column != 0) record.At(control.flag_column).Text(kFlag);
  return record.At(kCodeColumn).Byte(control.code).Text(kFlag);
}

void BuildMadHeader(const MadControl& control, const MadConversion& conversion, std::string& text) {
  Record(kControlRecord).Byte(control.code).Text("00000001").AppendTo(text);

  Record number(kNumberRecord);
  number.Text("00").HighFirst(conversion.program_number, control.number_bytes);
  if (control.number_flag) number.Text(kFlag);
  number.AppendTo(text);

  Record(kHeaderEndRecord).AppendTo(text);
  ProgramRecord(control, conversion).AppendTo(text);
}

void FormatMadRecords(const MadConversion& conversion, std::string& text) {
  size_t number = 0;
  for (const std::string_view block : conversion.blocks) {
    for (size_t done = 0; done < block.size(); done += kDataBytesPerRecord) {
      const std::string_view data = block.substr(done, kDataBytesPerRecord);
      Record record(kDataRecord);
      record.HighFirst(number++, kRecordNumberBytes).Byte(data.size()).Hex(data).AppendTo(text);
    }
  }
}

void BuildMadTrailer(std::string& text) {
  Record(kProgramEndRecord).AppendTo(text);
  Record(kFileEndRecord).AppendTo(text);
}

}  // namespace

MadText FormatMad(const MadControl& control, const MadConversion& conversion) {
  if (conversion.program_number < 0 ||
      static_cast<uint64_t>(conversion.program_number) > LargestIn(control.number_bytes)) {
    return Refusal::kNumberOutOfRange;
  }
  if (SizeValue(control, conversion) > LargestIn(kSizeBytes)) return Refusal::kSizeOutOfRange;
  const size_t records = CountDataRecords(conversion);
  if (records > LargestIn(kRecordNumberBytes) + 1) return Refusal::kTooManyRecords;
  if (control.name_form == NameForm::kCounted &&
      conversion.program_name.find_first_of(kLineEnd) != std::string_view::npos) {
    return Refusal::kLineEndInName;
  }

  std::string text;
  text.reserve((records + kHeaderAndTrailerLines) * (kLineColumns + kLineEnd.size()));
  BuildMadHeader(control, conversion, text);
  FormatMadRecords(conversion, text);
  BuildMadTrailer(text);
  return text;
}

}  // namespace zol
