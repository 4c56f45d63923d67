#include "tests/system/failing_calls.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>

namespace zol {
namespace {

int countdown = 0;
const char* failed = "";

bool IsDue(const char* name) {
  if (countdown == 0 || --countdown != 0) return false;
  failed = name;
  errno = EIO;
  return true;
}

template <typename Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void FailFileOperation(int number) {
  countdown = number;
  failed = "";
}

std::string StopFailing() {
  countdown = 0;
  return failed;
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
  const int result = zol::Real<decltype(close)>("close")(file);
  return zol::IsDue("close") ? -1 : result;
}

ssize_t read(int file, void* to, size_t size) { return FAIL_OR_CALL(read, -1, file, to, size); }
ssize_t write(int file, const void* from, size_t size) {
  return FAIL_OR_CALL(write, -1, file, from, size);
}
int fsync(int file) { return FAIL_OR_CALL(fsync, -1, file); }
int rename(const char* from, const char* to) noexcept { return FAIL_OR_CALL(rename, -1, from, to); }
int unlink(const char* path) noexcept { return FAIL_OR_CALL(unlink, -1, path); }
int mkdir(const char* path, mode_t mode) noexcept { return FAIL_OR_CALL(mkdir, -1, path, mode); }
int stat(const char* path, struct stat* to) noexcept { return FAIL_OR_CALL(stat, -1, path, to); }
int fstat(int file, struct stat* to) noexcept { return FAIL_OR_CALL(fstat, -1, file, to); }
DIR* opendir(const char* path) { return FAIL_OR_CALL(opendir, nullptr, path); }

}  // extern "C"
