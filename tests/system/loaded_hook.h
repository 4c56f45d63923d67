#pragma once

#include <string>

#include "platform/console/console.h"
#include "platform/library.h"

namespace zol {

// A real hook library in the test's own process, on the stand-in host.
class LoadedHook {
 public:
  // "T32", say, and a drawing named from the project's root.
  LoadedHook(const std::string& control, const std::string& drawing);

  int Version(int host_version) const;
  int Main(Terminal terminal) const;

 private:
  Library library_;
  std::string drawing_;
};

std::string ReadSourceFile(const std::string& path);

}  // namespace zol
