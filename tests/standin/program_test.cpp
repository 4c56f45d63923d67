#include <gmock/gmock.h>

#include "platform/files.h"
#include "tests/standin/drawings.h"
#include "tests/support/sandbox.h"

namespace zol {
namespace {

TEST(ZolHost, WhatKeepsItFromStartingGetsOneLineAndAStatus) {
  const Sandbox sandbox;
  Sandbox::Write(R"(C:\good.dxf)", DxfOf("0 POINT 10 0 20 0"));
  Sandbox::Write(R"(C:\bad.dxf)", DxfOf("0 POINT 10 x 20 0"));
  RemoveFile(R"(C:\ZOL\Hooks\ZolHookT64.dll)");
  const std::string good = sandbox.Native("C/good.dxf");

  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* error;
  } cases[] = {
      {{}, 2, "usage"},
      {{good, "--control"}, 2, "--control needs a value"},
      {{"--control", "T33", good}, 2, "\"T33\" is no control"},
      {{"--control", "T32", "--view", "up", good}, 2, "\"up\" is no view"},
      {{"--control", "T32", "--script", "nowhere", good}, 2, "nowhere cannot be opened"},
      {{"--control", "T32", sandbox.Native("C")}, 2, "cannot be read"},
      {{"--control", "T32", sandbox.Native("C/bad.dxf")}, 2, "bad.dxf, line 8: "},
      {{"--control", "640_T", good}, 1, "ZolHookT64.dll cannot be loaded"},
  };
  for (const auto& expected : cases) {
    const ProgramRun run = RunProgram("ZolHost", expected.arguments);
    EXPECT_EQ(run.status, expected.status) << expected.error;
    EXPECT_THAT(run.errors, testing::HasSubstr(expected.error));
    EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
  }
}

}  // namespace
}  // namespace zol
