#include "tests/support/sandbox.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/text.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
  std::string name = fs::temp_directory_path() / "zol-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) std::abort();
  return name;
}

std::string ShellWord(std::string_view word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "' ";
}

}  // namespace

Sandbox::Sandbox() : root_(MakeTemporaryFolder()) {
  fs::create_directories(root_ / "C/ZOL/TMP");
  for (const fs::directory_entry& built : fs::recursive_directory_iterator(ZOL_LAYOUT)) {
    const fs::path place = root_ / "C/ZOL" / built.path().lexically_relative(ZOL_LAYOUT);
    if (built.is_directory()) {
      fs::create_directory(place);
    } else {
      fs::create_symlink(built, place);
    }
  }
  setenv("ZOL_DRIVES", root_.c_str(), 1);
}

Sandbox::~Sandbox() {
  unsetenv("ZOL_DRIVES");
  fs::remove_all(root_);
}

void Sandbox::Write(std::string_view path, std::string_view bytes) {
  for (size_t end = path.find('\\'); end != std::string_view::npos;
       end = path.find('\\', end + 1)) {
    MakeFolder(path.substr(0, end));
  }
  // Writing through a link would change the build's own library.
  RemoveFile(path);
  if (!WriteBytes(path, bytes)) std::abort();
}

std::string Sandbox::Read(std::string_view path) { return ReadBytes(path).value_or("<missing>"); }

std::map<std::string, std::string> Sandbox::Files(std::string_view folder) {
  std::map<std::string, std::string> files;
  for (const FolderEntry& entry : ListFolder(folder)) {
    if (!entry.is_folder) files[entry.name] = Read(std::string(folder) + "\\" + entry.name);
  }
  return files;
}

ScriptedUser::ScriptedUser(std::string_view script) : console_(Listening(script)) {
  SelectFrontEnd(&console_);
}

ScriptedUser::~ScriptedUser() { SelectFrontEnd(nullptr); }

Terminal ScriptedUser::Listening(std::string_view script) {
  Terminal terminal = ScriptTerminal("script", script);
  terminal.write = [this](std::string_view text) { output_ += text; };
  return terminal;
}

std::vector<std::string> ScriptedUser::messages() const { return MessagesIn(output_); }

std::vector<std::string> MessagesIn(std::string_view output) {
  constexpr std::string_view kPrefix = "message: ";
  std::vector<std::string> messages;
  for (const std::string& line : SplitLines(output)) {
    if (line.starts_with(kPrefix)) messages.push_back(line.substr(kPrefix.size()));
  }
  return messages;
}

ProgramRun RunProgram(std::string_view program, const std::vector<std::string>& arguments,
                      std::string_view input) {
  const fs::path folder = MakeTemporaryFolder();
  std::ofstream(folder / "input") << input;

  std::string command = ShellWord((fs::path(ZOL_LAYOUT) / program).string());
  for (const std::string& argument : arguments) command += ShellWord(argument);
  command += "<" + ShellWord((folder / "input").string());
  command += "2>" + ShellWord((folder / "errors").string());

  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) run.output += static_cast<char>(c);
  if (const int status = pclose(pipe); WIFEXITED(status)) run.status = WEXITSTATUS(status);

  std::ostringstream errors;
  errors << std::ifstream(folder / "errors").rdbuf();
  run.errors = errors.str();
  fs::remove_all(folder);
  return run;
}

}  // namespace zol
