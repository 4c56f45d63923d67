#include "tests/system/failing_calls.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <set>
#include <string_view>
#include <utility>

namespace zol {
namespace {

struct Plan {
  int number = 0;
  bool renames_from = false;
  int count = 0;
  const char* failed = "";
  std::set<ino_t> unflushed;
};

Plan* plan = nullptr;  // the calls also come before main and after it

bool IsDue(const char* name) {
  if (plan == nullptr || (plan->renames_from && name != std::string_view("rename"))) return false;
  ++plan->count;
  if (plan->renames_from ? plan->count < plan->number : plan->count != plan->number) return false;
  plan->failed = name;
  errno = EIO;
  return true;
}

template <typename Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

struct stat RealStatus(int folder_or_file, const char* path = "") {
  struct stat status {};
  fstatat(folder_or_file, path, &status, AT_EMPTY_PATH);
  return status;
}

// Does nothing to a file that is not open for writing.
void LoseHalf(int file) {
  [[maybe_unused]] const int result = ftruncate(file, RealStatus(file).st_size / 2);
}

}  // namespace

void FailFileOperation(int number) { plan = new Plan{number}; }

void FailRenamesFrom(int number) { plan = new Plan{number, /*renames_from=*/true}; }

std::string StopFailing() {
  const std::unique_ptr<Plan> ended(std::exchange(plan, nullptr));
  return ended->failed;
}

}  // namespace zol

#define FAIL_OR_CALL(name, failure, ...) \
  (zol::IsDue(#name) ? failure : zol::Real<decltype(name)>(#name)(__VA_ARGS__))

#pragma GCC diagnostic ignored "-Wignored-attributes"

extern "C" {

int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  return FAIL_OR_CALL(open, -1, path, flags, mode);
}

// The descriptor is gone even if closing fails.
int close(int file) {
  const bool due = zol::IsDue("close");
  if (due) zol::LoseHalf(file);
  const int result = zol::Real<decltype(close)>("close")(file);
  return due ? -1 : result;
}

ssize_t write(int file, const void* from, size_t size) {
  if (zol::plan != nullptr) zol::plan->unflushed.insert(zol::RealStatus(file).st_ino);
  return FAIL_OR_CALL(write, -1, file, from, size);
}

int fsync(int file) {
  if (zol::plan != nullptr) zol::plan->unflushed.erase(zol::RealStatus(file).st_ino);
  const int result = FAIL_OR_CALL(fsync, -1, file);
  if (result != 0) zol::LoseHalf(file);
  return result;
}

int rename(const char* from, const char* to) noexcept {
  const struct stat status = zol::RealStatus(AT_FDCWD, from);
  if (zol::plan != nullptr && zol::plan->unflushed.contains(status.st_ino)) {
    [[maybe_unused]] const int result = truncate(from, status.st_size / 2);
  }
  return FAIL_OR_CALL(rename, -1, from, to);
}

ssize_t read(int file, void* to, size_t size) { return FAIL_OR_CALL(read, -1, file, to, size); }
int unlink(const char* path) noexcept { return FAIL_OR_CALL(unlink, -1, path); }
int mkdir(const char* path, mode_t mode) noexcept { return FAIL_OR_CALL(mkdir, -1, path, mode); }
int stat(const char* path, struct stat* to) noexcept { return FAIL_OR_CALL(stat, -1, path, to); }
int fstat(int file, struct stat* to) noexcept { return FAIL_OR_CALL(fstat, -1, file, to); }
DIR* opendir(const char* path) { return FAIL_OR_CALL(opendir, nullptr, path); }

}  // extern "C"
