// In the place of the maker's encoders: the header of a program file, and the program's text as
// its second section. That is enough for the MAD converter, and for no control.

#include <string>

#include "platform/files.h"
#include "platform/front_end.h"

namespace zol {
namespace {

constexpr size_t kNameAt = 80;
constexpr size_t kNameBytes = 32;
constexpr size_t kSecondSizeAt = 164;
constexpr size_t kSizeBytes = 4;

std::string Header(const std::string& path, size_t second_size) {
  std::string header(ZOL_HEADER_BYTES, '\0');
  const std::string file = path.substr(path.rfind('\\') + 1);
  file.substr(0, file.rfind('.')).copy(&header[kNameAt], kNameBytes);
  for (size_t i = 0; i < kSizeBytes; ++i) {
    header[kSecondSizeAt + i] = static_cast<char>(second_size >> (8 * i));
  }
  return header;
}

}  // namespace

extern "C" void ZOL_ENTRY(std::string program_text, std::string /*caller*/, std::string path) {
  if (SaveBytes(path, Header(path, program_text.size()) + program_text)) {
    ShowMessage("Stand-in encoder: no control can load " + path +
                " or a file made from it. It holds the program as text; a real program file needs "
                "the maker's encoder.");
  } else {
    ShowMessage("Stand-in encoder: " + path + " could not be written.");
  }
}

}  // namespace zol
