// Saves a macro, merges a program and converts it, while the first file operation fails; then
// while the second fails, and so on to the last.

#include <gmock/gmock.h>

#include <set>

#include "common/companions.h"
#include "tests/convert/programs.h"
#include "tests/support/sandbox.h"
#include "tests/system/failing_calls.h"
#include "tests/system/loaded_hook.h"

namespace zol {
namespace {

using Files = std::map<std::string, std::string>;

struct Job {
  std::string control;
  std::string drawing;
  std::string picking;  // the script from the unit dialog to the result dialog
  std::string macro;
  std::string program;
  bool earlier_files = false;
};

struct Outcome {
  std::string failed_operation;
  bool told = false;
  Files before;
  Files after;
};

// All that the user keeps lies in one folder.
Outcome Attempt(const Job& job, int failing_operation, const std::string& format = "JQ (MAD)") {
  const Sandbox sandbox;
  const std::string folder = R"(C:\ZOL\)" + job.control + "\\";
  Sandbox::Write(R"(C:\ZOL\chook.)" + job.control, "[Maschinen]\nA|" + folder + "\n");
  if (job.earlier_files) {
    const std::string names[] = {job.macro, job.program, "4711.mad", "4711.madBAK"};
    for (const std::string& name : names) {
      Sandbox::Write(folder + name, std::string(300, '\0') + "earlier " + name);
    }
  }
  Outcome outcome{.before = Sandbox::Files(folder)};

  // This user gives up at the first complaint, or when a macro is not in the list.
  Terminal script =
      ScriptTerminal("", "click Zyklus neu\n" + job.picking + "click Ok, Weiter\nfile " +
                             job.macro + "\nclick Verwalten\nopen 19011 0\nclick Zusammen\nclick " +
                             format + "\nclick OK\nescape\n");
  Terminal user{.interactive = true};
  user.read_line = [&] { return outcome.told ? "escape" : script.read_line(); };
  user.write = [&](std::string_view text) {
    const bool notice = text.starts_with("message: Stand-in encoder: no control can load");
    outcome.told |= (text.starts_with("message: ") && !notice) ||
                    text.starts_with("error: the list has no row");
  };

  const LoadedHook hook(job.control, job.drawing);
  FailFileOperation(failing_operation);
  hook.Main(user);
  outcome.failed_operation = StopFailing();
  outcome.after = Sandbox::Files(folder);
  return outcome;
}

class Faults : public testing::TestWithParam<Job> {};

TEST_P(Faults, TheUserIsToldOrTheResultIsWholeAndNothingIsDamaged) {
  const Job& job = GetParam();
  const Outcome whole = Attempt(job, 0);
  ASSERT_FALSE(whole.told);
  ASSERT_EQ(whole.after.size(), job.earlier_files ? 3 : 2);
  // The stand-in for this converter leaves the encoder's file as it is.
  const std::string whole_program = Attempt(job, 0, "Cimco (MZK)").after.at(job.program);
  ASSERT_THAT(whole_program.substr(250), testing::ContainsRegex(" END.{120}0[45]00\n$"));

  std::set<std::string> failed_operations;
  for (int n = 1;; ++n) {
    Outcome outcome = Attempt(job, n);
    if (outcome.failed_operation.empty()) break;
    failed_operations.insert(outcome.failed_operation);
    SCOPED_TRACE("operation " + std::to_string(n) + ", " + outcome.failed_operation);

    // The encoder's file may stay behind.
    Files& after = outcome.after;
    const bool converted =
        after.contains("4711.mad") && after["4711.mad"] == whole.after.at("4711.mad");
    if (after.contains(job.program)) {
      const std::string& program = after[job.program];
      EXPECT_TRUE(program == whole_program || program == outcome.before[job.program]);
    } else {
      EXPECT_TRUE(converted || !job.earlier_files);
    }
    after.erase(job.program);
    outcome.before.erase(job.program);

    Files saved = outcome.before;
    saved[job.macro] = whole.after.at(job.macro);
    EXPECT_TRUE(after == whole.after ||
                (outcome.told && (after == saved || after == outcome.before)));
  }
  EXPECT_THAT(failed_operations, testing::IsSupersetOf({"open", "read", "write", "fsync", "close",
                                                        "rename", "unlink", "stat"}));
}

const std::string kTurning = "click Welle\nclick OK\nfollow 1 6\ndone\n";
const std::string kDrilling = "click Bohren\nclick Indexier ausgeben\nclick OK\npick 5 6\ndone\n";

INSTANTIATE_TEST_SUITE_P(
    , Faults,
    testing::Values(Job{"T32", "examples/shaft.dxf", kTurning, "a.tba", "4711.t3m", true},
                    Job{"M32", "examples/plate.dxf", kDrilling, "a.mba", "4711.m3m", false}),
    [](const auto& job) { return job.param.control; });

TEST(Rollback, AnEarlierMadFileThatCannotBeMovedBackIsKeptAndNamed) {
  int stranded = 0;
  for (int n = 1;; ++n) {
    SCOPED_TRACE("from rename " + std::to_string(n));
    const Sandbox sandbox;
    const std::string program = ProgramHeader(252, "AB") + Counting(100);
    Sandbox::Write(R"(C:\NC\1.PBD)", program);
    Sandbox::Write(R"(C:\NC\1.mad)", "earlier");
    Sandbox::Write(R"(C:\NC\1.madBAK)", "older");

    const Library converter = Library::Load(R"(C:\ZOL\KONVERT\ZolMadConv.dll)").value();
    const ScriptedUser user;
    FailRenamesFrom(n);
    converter.Find<ConverterEntry>("Maz2MadStart")(R"(C:\NC\1.PBD)", "Matrix_M");
    if (StopFailing().empty()) break;

    EXPECT_EQ(Sandbox::Read(R"(C:\NC\1.PBD)"), program);
    EXPECT_EQ(Sandbox::Read(R"(C:\NC\1.madBAK)"), "older");
    ASSERT_EQ(user.messages().size(), 1);
    if (Sandbox::Read(R"(C:\NC\1.mad)") == "earlier") continue;
    const std::string message = user.messages().front();
    EXPECT_EQ(Sandbox::Read(message.substr(message.rfind(' ') + 1)), "earlier") << message;
    ++stranded;
  }
  EXPECT_EQ(stranded, 2) << "before the new file has its name, and after";
}

}  // namespace
}  // namespace zol
