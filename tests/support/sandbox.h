#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/console.h"

namespace zol {

// A drive C: of its own, with the libraries of this build under C:\ZOL and an empty C:\ZOL\TMP.
// While it lives, it is what ZOL_DRIVES names.
class Sandbox {
 public:
  Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  ~Sandbox();

  // The native path of "C/ZOL/TMP", say.
  std::filesystem::path Native(std::string_view relative) const { return root_ / relative; }

  // These take Windows paths and move bytes as they are. Write makes the folders that it needs;
  // Read gives "<missing>" for a file that is not there.
  static void Write(std::string_view path, std::string_view bytes);
  static std::string Read(std::string_view path);

  // Name and content of each file in the folder.
  static std::map<std::string, std::string> Files(std::string_view folder);

 private:
  std::filesystem::path root_;
};

// While it lives, dialogs of this process are answered from a script. A wrong script ends the
// process.
class ScriptedUser {
 public:
  explicit ScriptedUser(std::string_view script = "");
  ScriptedUser(const ScriptedUser&) = delete;
  ScriptedUser& operator=(const ScriptedUser&) = delete;
  ~ScriptedUser();

  Console& console() { return console_; }

  // What the user has seen, in UTF-8: all of it, and the message boxes alone.
  const std::string& output() const { return output_; }
  std::vector<std::string> messages() const;

 private:
  Terminal Listening(std::string_view script);

  std::string output_;
  Console console_;
};

// The texts of the message boxes in a console's output.
std::vector<std::string> MessagesIn(std::string_view output);

struct ProgramRun {
  int status = -1;
  std::string output;
  std::string errors;
};

// Runs a program of this build ("ZolHost") with `input` as its standard input, and waits for it
// and for all that it starts.
ProgramRun RunProgram(std::string_view program, const std::vector<std::string>& arguments,
                      std::string_view input = "");

}  // namespace zol
