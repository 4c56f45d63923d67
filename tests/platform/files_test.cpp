#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "tests/support/sandbox.h"

namespace zol {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Files, TextIsStoredWithCrLfAndNamesIgnoreCase) {
  const Sandbox sandbox;
  ASSERT_TRUE(WriteText(R"(c:\zol\tmp\chook.tba)", "old"));
  ASSERT_TRUE(WriteText(R"(C:\ZOL\TMP\CHOOK.TBA)", "a\n\nb"));
  EXPECT_THAT(Sandbox::Files(R"(C:\ZOL\TMP)"), ElementsAre(Pair("chook.tba", "a\r\n\r\nb")));
  EXPECT_THAT(*ReadLines(R"(C:\Zol\Tmp\Chook.tba)"), ElementsAre("a", "", "b"));
}

TEST(Files, NoPathLeavesItsDrive) {
  const Sandbox sandbox;
  ASSERT_TRUE(WriteBytes(R"(C:\ZOL\..\..\../../out)", "x"));
  EXPECT_TRUE(exists(sandbox.Native("C/out")));
  for (const char* path : {"", "/etc", R"(.:\)", R"(/:\)", R"(D:\)"}) {
    EXPECT_FALSE(PathExists(path)) << path;
  }
  EXPECT_FALSE(WriteBytes(R"(C:\a?b)", "x"));
}

TEST(Files, FoldersAreListedInNameOrderWithoutLinksToFolders) {
  const Sandbox sandbox;
  for (const char* path : {R"(C:\X\b)", R"(C:\X\_)", R"(C:\X\C\in)", R"(C:\X\A)"}) {
    Sandbox::Write(path, "");
  }
  create_directory_symlink(sandbox.Native("C/X"), sandbox.Native("C/X/loop"));
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolder(R"(C:\X)")) {
    names.push_back(entry.name + (entry.is_folder ? "/" : ""));
  }
  EXPECT_THAT(names, ElementsAre("A", "b", "C/", "_"));
  EXPECT_EQ(ReadBytes(R"(C:\X\C)"), std::nullopt);
}

TEST(Files, AFullDiskLeavesTheSavedFileAndItsNeighboursWhole) {
  const Sandbox sandbox;
  Sandbox::Write(R"(C:\X\a)", "earlier");
  Sandbox::Write(R"(C:\X\a.~1)", "not ours");
  const auto before = Sandbox::Files(R"(C:\X)");

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit small{10, limit.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved = SaveText(R"(C:\X\a)", "more than ten bytes");
  const bool written = WriteText(R"(C:\b)", "more than ten bytes");
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_FALSE(saved);
  EXPECT_FALSE(written);
  EXPECT_EQ(Sandbox::Files(R"(C:\X)"), before);

  ASSERT_TRUE(SaveText(R"(C:\X\a)", "new\n"));
  EXPECT_THAT(Sandbox::Files(R"(C:\X)"),
              ElementsAre(Pair("a", "new\r\n"), Pair("a.~1", "not ours")));
}

}  // namespace
}  // namespace zol
