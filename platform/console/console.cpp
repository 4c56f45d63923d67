#include "platform/console/console.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/console/dialog_commands.h"
#include "platform/process.h"
#include "platform/text.h"

namespace zol {
namespace {

void WriteStandardOutput(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

std::optional<std::string> ReadStandardInput() {
  int c = std::getchar();
  if (c == EOF) return std::nullopt;
  std::string line;
  for (; c != EOF && c != '\n'; c = std::getchar()) line += static_cast<char>(c);
  return line;
}

std::string InFolder(const std::string& folder, std::string_view path) {
  const bool has_drive = path.size() >= 2 && path[1] == ':';
  if (has_drive || path.starts_with('\\') || folder.empty()) return std::string(path);
  return folder + (folder.ends_with('\\') ? "" : "\\") + std::string(path);
}

}  // namespace

Terminal StandardTerminal() {
  return {"standard input", InputIsTerminal(), ReadStandardInput, WriteStandardOutput};
}

Terminal ScriptTerminal(std::string name, std::string_view script) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (script.starts_with(kByteOrderMark)) script.remove_prefix(kByteOrderMark.size());
  auto read_line = [lines = SplitLines(script), next = size_t{0}]() mutable {
    return next < lines.size() ? std::optional(lines[next++]) : std::nullopt;
  };
  return {std::move(name), false, std::move(read_line), WriteStandardOutput};
}

std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  const size_t end = text.find_first_of(" \t");
  if (end == std::string_view::npos) return {text, {}};
  return {text.substr(0, end), text.substr(end + 1)};
}

Console::Console(Terminal terminal) : terminal_(std::move(terminal)) {}

void Console::Run(CDialog& dialog) { Ask(DialogQuestion(dialog)); }

void Console::ShowMessage(const std::string& text) { Print("message: " + text + "\n"); }

std::optional<std::string> Console::AskForFile(const FileRequest& request) {
  std::optional<std::string> path;
  bool cancelled = false;
  const auto describe = [&] {
    const std::string purpose = request.purpose == FileRequest::kOpen ? "open" : "save";
    return "file dialog: " + purpose + " in " + request.folder + ", name \"" + request.name +
           "\", filter \"" + request.filter + "\"\n";
  };
  const auto choose = [&](std::string_view arguments) -> Complaint {
    if (Trim(arguments).empty()) return "file needs a path";
    path = InFolder(request.folder, Trim(arguments));
    return std::nullopt;
  };
  const auto escape = [&](std::string_view) -> Complaint {
    cancelled = true;
    return std::nullopt;
  };
  Ask({"the file dialog", describe, {{"file", choose}, {"escape", escape}}, [&] {
         return path || cancelled;
       }});
  return path;
}

void Console::AddCommand(Command command) { general_commands_.push_back(std::move(command)); }

void Console::Ask(const Question& question) {
  std::string shown;
  while (!question.answered()) {
    if (terminal_.interactive) {
      if (std::string now = question.describe(); now != shown) Print(shown = std::move(now));
      Print("> ");
    }
    const auto line = NextCommand();
    if (!line) GiveUp("the input ends while " + question.name + " waits");

    const int line_before = line_number_;
    if (const Complaint complaint = Execute(*line, question)) {
      if (!terminal_.interactive) GiveUp(*complaint);
      Print("error: " + *complaint + "\n");
    }
    // Another question has been in front in the meantime.
    if (line_number_ != line_before) shown.clear();
  }
}

void Console::Print(std::string_view text) const { terminal_.write(ToUtf8(text)); }

std::optional<std::string> Console::NextCommand() {
  while (auto line = terminal_.read_line()) {
    ++line_number_;
    if (line->ends_with('\r')) line->pop_back();
    const std::string_view content = Trim(*line);
    if (!content.empty() && !content.starts_with('#')) return FromUtf8(*line);
    if (terminal_.interactive) Print("> ");
  }
  return std::nullopt;
}

Complaint Console::Execute(std::string_view line, const Question& question) const {
  const auto [verb, arguments] = SplitFirstWord(line);
  if (verb == "show") {
    Print(question.describe());
    return std::nullopt;
  }
  for (const auto* commands : {&question.commands, &general_commands_}) {
    for (const Command& command : *commands) {
      if (command.verb == verb) return command.run(arguments);
    }
  }
  std::string verbs;
  for (const Command& command : question.commands) {
    verbs += (verbs.empty() ? "" : ", ") + command.verb;
  }
  return "\"" + std::string(verb) + "\" is no command for " + question.name + ", which takes " +
         verbs;
}

void Console::GiveUp(const std::string& reason) const {
  std::fprintf(stderr, "%s, line %d: %s\n", terminal_.name.c_str(), line_number_,
               ToUtf8(reason).c_str());
  std::exit(kBadInputStatus);
}

}  // namespace zol
