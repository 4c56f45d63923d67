#include "platform/library.h"

#include <dlfcn.h>

#include "platform/posix/drives.h"
#include "platform/posix/string_table.h"
#include "platform/text.h"

namespace zol {

std::optional<Library> Library::Load(std::string_view path) {
  const std::string native = NativePath(path);
  if (native.empty()) return std::nullopt;  // dlopen would answer with the program itself
  void* handle = dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  return Library(handle);
}

std::optional<Library> Library::LoadTexts(std::string_view path) { return Load(path); }

Library::Address Library::FindAddress(const std::string& name) const {
  return reinterpret_cast<Address>(dlsym(handle_.get(), name.c_str()));
}

std::optional<std::string> Library::FindText(int id) const {
  const auto* entry = static_cast<const StringTableEntry*>(dlsym(handle_.get(), "ZolStringTable"));
  for (; entry != nullptr && entry->text != nullptr; ++entry) {
    if (entry->id == id) return FromUtf8(entry->text);
  }
  return std::nullopt;
}

void Library::Free::operator()(void* handle) const { dlclose(handle); }

}  // namespace zol
