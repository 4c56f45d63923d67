#include "convert/program_file.h"

#include <algorithm>
#include <cstdlib>

#include "platform/text.h"

namespace zol {
namespace {

constexpr size_t kExtensionLength = 4;  // with the dot
constexpr std::string_view kMadEnding = "mad";

// Where the header keeps what.
constexpr size_t kNameOffset = 80;
constexpr size_t kNameBytes = 32;
constexpr size_t kFirstSizeOffset = 160;
constexpr size_t kSecondSizeOffset = 164;
constexpr size_t kThirdSizeOffset = 168;
constexpr size_t kSizeBytes = 4;

constexpr char kZeroSection[250] = {};

std::string_view FileName(std::string_view path) {
  return path.substr(path.find_last_of("\\/") + 1);
}

// The number that the name begins with, or 0. One that is too long for the type stays too large.
int64_t ProgramNumber(std::string_view base_name) {
  return std::strtoll(std::string(base_name).c_str(), nullptr, 10);
}

// As much of the stretch as `bytes` has.
std::string_view Cut(std::string_view bytes, size_t offset, size_t count = std::string_view::npos) {
  return bytes.substr(std::min(offset, bytes.size()), count);
}

// The first run of bytes that are not zero.
std::string_view DecodeProgramName(std::string_view field) {
  const std::string_view rest = Cut(field, field.find_first_not_of('\0'));
  return rest.substr(0, rest.find('\0'));
}

// Low byte first.
size_t ReadSize(std::string_view header, size_t offset) {
  size_t size = 0;
  for (size_t i = 0; i < kSizeBytes; ++i) {
    size |= size_t{static_cast<unsigned char>(header[offset + i])} << 8 * i;
  }
  return size;
}

MadConversion ReadProgram(ReaderFamily family, std::string_view header, std::string_view body) {
  const std::string_view name = DecodeProgramName(header.substr(kNameOffset, kNameBytes));
  if (family == ReaderFamily::kWholeBody) {
    return {.program_name = name, .size = body.size(), .blocks = {body}};
  }

  const size_t first_size = ReadSize(header, kFirstSizeOffset);
  if (family == ReaderFamily::kSingleSize) {
    return {.program_name = name, .size = first_size, .blocks = {body}};
  }

  const size_t second_size = ReadSize(header, kSecondSizeOffset);
  const size_t third_size = ReadSize(header, kThirdSizeOffset);
  const std::string_view first = family == ReaderFamily::kZeroFirstSection
                                     ? std::string_view(kZeroSection, sizeof kZeroSection)
                                     : Cut(body, 0, first_size);
  const std::string_view second = Cut(body, first_size, second_size);
  // The third section is counted from the end, whatever lies between the second and it.
  const std::string_view third = body.substr(body.size() - std::min(third_size, body.size()));
  return {.program_name = name, .size = second_size, .blocks = {first, second, third}};
}

}  // namespace

MadText ConvertToMad(const MadControl& control, std::string_view path, std::string_view bytes) {
  const std::string_view file_name = FileName(path);
  if (file_name.size() < kExtensionLength) return Refusal::kNoExtension;
  if (EqualsIgnoringCase(path, MadPath(path))) return Refusal::kOwnMadPath;
  const size_t base_length = file_name.size() - kExtensionLength;

  MadConversion conversion;
  if (EqualsIgnoringCase(file_name.substr(base_length), control.extension)) {
    if (bytes.size() < control.header_bytes) return Refusal::kNoHeader;
    conversion = ReadProgram(control.family, bytes.substr(0, control.header_bytes),
                             bytes.substr(control.header_bytes));
  } else if (control.family == ReaderFamily::kWholeBody) {
    // A file of another kind is not known to have a header, so all of it is carried over.
    conversion = {.size = bytes.size(), .blocks = {bytes}};
  } else {
    return Refusal::kWrongExtension;
  }
  conversion.program_number = ProgramNumber(file_name.substr(0, base_length));
  return FormatMad(control, conversion);
}

std::string MadPath(std::string_view path) {
  return std::string(path.substr(0, path.size() - kMadEnding.size())).append(kMadEnding);
}

}  // namespace zol
