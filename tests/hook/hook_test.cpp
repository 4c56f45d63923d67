#include "tests/hook/hook_test.h"

namespace zol {

std::vector<std::string> HookTest::Capture(std::string_view keyword,
                                           std::optional<fake::Chains> chains,
                                           std::string_view script) {
  Sandbox::Write(hook().profile.Kind.RequestFile, keyword);
  host_.chains = std::move(chains);
  host_.calls.clear();
  AsUser(script, [this] { EXPECT_TRUE(RunRequest(hook())); });

  const std::vector<std::string> lines = ReadLines(R"(C:\ZOL\TMP\Ergebnis.dat)").value();
  std::vector<std::string> records;
  for (const std::string& line : lines) {
    const size_t last_word = line.rfind(' ') + 1;
    const std::string number = line.substr(last_word, line.size() - last_word - 1);
    if (line.starts_with("[START KETTE ")) {
      records.push_back("(" + number);
    } else if (line.starts_with("[ENDE KETTE ")) {
      records.push_back(number + ")");
    } else if (line.starts_with('[')) {
      records.push_back(line);
    } else {
      records.back() += " " + line.substr(0, line.size() - 1);
    }
  }
  return records;
}

}  // namespace zol
