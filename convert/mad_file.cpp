#include "convert/mad_file.h"

#include "platform/files.h"

namespace zol {
namespace {

constexpr char kBackupEnding[] = "BAK";

// For a place that is taken: its file waits at `aside`. Replacing the older backup is the one step
// that cannot be undone, so it comes last.
MadSave Replace(const std::string& fresh, const std::string& aside, const std::string& path) {
  MadSave save;
  if (!RenameFile(fresh, path)) {
    RemoveFile(fresh);
    save.outcome = MadSave::kNotWritten;
  } else if (!RenameFile(aside, path + kBackupEnding)) {
    save.outcome = MadSave::kNoBackup;
  }
  if (save.outcome != MadSave::kSaved && !RenameFile(aside, path)) save.stranded = aside;
  return save;
}

}  // namespace

MadSave SaveMadFile(const std::string& path, std::string_view bytes) {
  // Windows would move a whole folder aside as readily as a file.
  if (FolderExists(path)) return {MadSave::kNotWritten};

  const auto fresh = WriteBeside(path, bytes);
  if (!fresh) return {MadSave::kNotWritten};

  // An empty file secures a name that is nobody else's.
  const auto aside = WriteBeside(path, "");
  if (!aside) {
    RemoveFile(*fresh);
    return {MadSave::kNotWritten};
  }

  // The move is tried without asking first, because a query that fails looks like a free place.
  if (RenameFile(path, *aside)) return Replace(*fresh, *aside, path);
  const bool taken = PathExists(path);

  // Going by way of the empty file uses it up, so that a success leaves nothing to remove.
  if (!taken && RenameFile(*fresh, *aside) && RenameFile(*aside, path)) return {MadSave::kSaved};
  RemoveFile(*fresh);
  RemoveFile(*aside);
  return {taken ? MadSave::kNoBackup : MadSave::kNotWritten};
}

}  // namespace zol
