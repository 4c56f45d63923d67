// Puts a MAD file in its place and keeps the one before it as the backup.

#pragma once

#include <string>
#include <string_view>

namespace zol {

struct MadSave {
  enum Outcome { kSaved, kNotWritten, kNoBackup };

  Outcome outcome = kSaved;
  // Where the earlier MAD file is, if after a failure it could not even be moved back.
  std::string stranded;
};

// Once saved, `bytes` are on disk at `path`, and an earlier file has replaced the one at `path` +
// "BAK". After a failure both of these are as they were.
[[nodiscard]] MadSave SaveMadFile(const std::string& path, std::string_view bytes);

}  // namespace zol
