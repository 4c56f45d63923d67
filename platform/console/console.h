// The front end that prints dialogs as text and takes one command a line.

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/front_end.h"

namespace zol {

// The exit status of a process whose script is wrong or ends too early.
inline constexpr int kBadInputStatus = 2;

// Where the commands come from and the answers go, both in UTF-8.
struct Terminal {
  std::string name;  // for the messages that give a line number
  bool interactive = false;
  std::function<std::optional<std::string>()> read_line;  // nothing at the end of the input
  std::function<void(std::string_view)> write;
};

// Both write to the standard output.
Terminal StandardTerminal();
Terminal ScriptTerminal(std::string name, std::string_view script);

// What is wrong with a command; nothing if it was carried out.
using Complaint = std::optional<std::string>;

struct Command {
  std::string verb;
  // Gets the rest of the line after the verb and one blank, untrimmed.
  std::function<Complaint(std::string_view arguments)> run;
};

// Something that waits for the user: a dialog, or the host's wish for geometry.
struct Question {
  std::string name;
  std::function<std::string()> describe;  // whole lines, for the command `show`
  std::vector<Command> commands;
  std::function<bool()> answered;
};

class Console final : public FrontEnd {
 public:
  explicit Console(Terminal terminal);

  void Run(CDialog& dialog) override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> AskForFile(const FileRequest& request) override;

  // Adds a command that applies whatever is being asked.
  void AddCommand(Command command);

  // Carries out commands until the question is answered. A wrong command in a script, and the end
  // of the input anywhere, end the process with kBadInputStatus and one line on standard error.
  void Ask(const Question& question);

  void Print(std::string_view text) const;

 private:
  std::optional<std::string> NextCommand();
  Complaint Execute(std::string_view line, const Question& question) const;
  [[noreturn]] void GiveUp(const std::string& reason) const;

  Terminal terminal_;
  std::vector<Command> general_commands_;
  int line_number_ = 0;
};

// The first word of `text`, and all that follows the blank behind it.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text);

}  // namespace zol
