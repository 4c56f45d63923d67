#include "platform/files.h"

#include "platform/new_file.h"
#include "platform/text.h"

namespace zol {
namespace {

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  result.append(text);
  return result;
}

std::string WithCrLf(std::string_view text) { return Replace(text, "\n", "\r\n"); }

}  // namespace

bool PathExists(std::string_view path) { return StatusOf(path).has_value(); }

bool FolderExists(std::string_view path) {
  const auto status = StatusOf(path);
  return status && status->is_folder;
}

std::optional<std::string> ReadText(std::string_view path) {
  const auto bytes = ReadBytes(path);
  if (!bytes) return std::nullopt;
  return Replace(*bytes, "\r\n", "\n");
}

std::optional<std::vector<std::string>> ReadLines(std::string_view path) {
  const auto text = ReadText(path);
  if (!text) return std::nullopt;
  return SplitLines(*text);
}

bool WriteText(std::string_view path, std::string_view text) {
  return WriteBytes(path, WithCrLf(text));
}

std::optional<std::string> WriteBeside(std::string_view path, std::string_view bytes) {
  constexpr int kMostNames = 100;
  for (int n = 1; n <= kMostNames; ++n) {
    const std::string beside = std::string(path) + ".~" + std::to_string(n);
    const NewFile outcome = WriteNewFile(beside, bytes);
    if (outcome == NewFile::kWritten) return beside;
    if (outcome == NewFile::kFailed) break;
  }
  return std::nullopt;
}

bool SaveBytes(std::string_view path, std::string_view bytes) {
  const auto beside = WriteBeside(path, bytes);
  if (!beside) return false;
  if (RenameFile(*beside, path)) return true;
  RemoveFile(*beside);
  return false;
}

bool SaveText(std::string_view path, std::string_view text) {
  return SaveBytes(path, WithCrLf(text));
}

}  // namespace zol
