#include "hook/program/file_listing.h"

#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

namespace zol {
namespace {

using testing::ElementsAre;

TEST(FileListing, OnlySubFoldersWhoseNamesMatchAreEntered) {
  const Sandbox sandbox;
  for (const char* name : {"z.TBA", "a.tba", "a.tbak", R"(m.tba\in.tba)", R"(plain\out.tba)"}) {
    Sandbox::Write(std::string(R"(C:\X\)") + name, "");
  }
  const auto listed = [](const char* folder, const char* pattern, bool recurse) {
    std::vector<std::string> list = {"kept"};
    ListFiles(folder, pattern, recurse, list);
    return list;
  };
  EXPECT_THAT(listed(R"(C:\X\)", "*.tba", true),
              ElementsAre("kept", R"(C:\X\a.tba)", R"(C:\X\m.tba\in.tba)", R"(C:\X\z.TBA)"));
  EXPECT_THAT(listed(R"(C:\X)", "?.tba", false),
              ElementsAre("kept", R"(C:\X\a.tba)", R"(C:\X\z.TBA)"));
  EXPECT_EQ(listed(R"(C:\X)", "", true).size(), 1 + 5);
  EXPECT_THAT(listed(R"(C:\missing)", "", true), ElementsAre("kept"));
}

TEST(FileListing, PathHelpersTouchOneBackslashAtMost) {
  EXPECT_EQ(AddBackslash(""), "");
  EXPECT_EQ(RemoveBackslash(R"(C:\X\\)"), R"(C:\X\)");
  EXPECT_EQ(FileNamePart(R"(C:\X\)"), "X");
  EXPECT_EQ(FileNamePart("a.tba"), "");
}

}  // namespace
}  // namespace zol
