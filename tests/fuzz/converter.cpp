// The input is a path up to the first line end, and the program file behind it.

#include "convert/program_file.h"
#include "tests/fuzz/fuzz.h"

namespace zol {

void Fuzz(std::string_view input) {
  const std::string path(input.substr(0, input.find('\n')));
  const std::string_view bytes = input.substr(path.size());
  for (const MadControl& control : MadControls()) {
    for (const std::string& name : {path, path + std::string(control.extension)}) {
      const MadText result = ConvertToMad(control, name, bytes);
      const auto* text = std::get_if<std::string>(&result);
      if (text == nullptr) continue;
      constexpr size_t kLine = 130;
      Require(text->size() % kLine == 0);
      for (size_t at = 0; at < text->size(); at += kLine) {
        Require(text->find_first_of("\r\n", at) == at + kLine - 2);
      }
    }
  }
}

}  // namespace zol
