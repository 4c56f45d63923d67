// What shows dialogs to the user. One front end serves the whole process.

#pragma once

#include <optional>
#include <string>

namespace zol {

class CDialog;

struct FileRequest {
  enum Purpose { kOpen, kSave };

  Purpose purpose = kOpen;
  std::string filter;  // description and pattern in turn, each closed by '|'
  std::string folder;  // where the dialog starts
  std::string name;    // the file name that it proposes
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Shows the dialog in front of all others and feeds it the user's actions until it has ended.
  virtual void Run(CDialog& dialog) = 0;

  virtual void ShowMessage(const std::string& text) = 0;

  // The full path that the user chose, or nothing if they cancelled. The file need not exist, and
  // nobody is asked before an existing one is chosen for saving.
  virtual std::optional<std::string> AskForFile(const FileRequest& request) = 0;
};

// The system's own windows, or null where there are none.
FrontEnd* WindowFrontEnd();

// The caller keeps `front_end` alive until it selects another. Null selects the default again:
// the system's windows, or else a console on the standard input.
void SelectFrontEnd(FrontEnd* front_end);

FrontEnd& CurrentFrontEnd();

inline void ShowMessage(const std::string& text) { CurrentFrontEnd().ShowMessage(text); }

inline std::optional<std::string> AskForFile(const FileRequest& request) {
  return CurrentFrontEnd().AskForFile(request);
}

}  // namespace zol
