// In the place of the maker's program editors: shows the file that it is given.

#include <cstdio>
#include <cstdlib>

#include "common/block_text.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/front_end.h"
#include "platform/text.h"

namespace zol {
namespace {

constexpr int kRowList = 100;

DialogTemplate Layout() {
  return {.width = 574,
          .height = 300,
          .controls = {{kRowList, ControlKind::kListBox, "", {7, 7, 560, 265}},
                       {kOk, ControlKind::kButton, "Close", {517, 279, 50, 14}, kDefaultButton}}};
}

class Viewer : public CDialog {
 public:
  Viewer(const std::string& path, std::vector<std::string> rows) : CDialog(Layout()) {
    SetTitle(path + " (stand-in for the program editor, read only)");
    Item(kRowList).SetRows(std::move(rows));
  }
};

int Show(const std::string& path) {
  auto rows = ReadLines(path);
  if (!rows) {
    ShowMessage("The program editor cannot read \"" + path + "\".");
    return EXIT_FAILURE;
  }
  if (WindowFrontEnd() == nullptr) {
    for (const std::string& row : *rows) std::puts(ToUtf8(row).c_str());
  } else {
    for (std::string& row : *rows) row.resize(kTextColumns, ' ');
    Viewer(path, std::move(*rows)).DoModal();
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zol

int main(int argc, char** argv) { return zol::Show(argc > 1 ? zol::FromUtf8(argv[1]) : ""); }
