#include "platform/library.h"

#include "platform/windows/wide.h"
#include "platform/windows/win32.h"

namespace zol {
namespace {

HMODULE LoadQuietly(std::string_view path, DWORD flags) {
  // The caller reports a failure; the system's own box would come on top of that.
  DWORD mode = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS, &mode);
  const HMODULE module = LoadLibraryExW(ToWide(path).c_str(), nullptr, flags);
  SetThreadErrorMode(mode, nullptr);
  return module;
}

}  // namespace

std::optional<Library> Library::Load(std::string_view path) {
  const HMODULE module = LoadQuietly(path, 0);
  if (module == nullptr) return std::nullopt;
  return Library(module);
}

std::optional<Library> Library::LoadTexts(std::string_view path) {
  const HMODULE module = LoadQuietly(path, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return std::nullopt;
  return Library(module);
}

Library::Address Library::FindAddress(const std::string& name) const {
  return reinterpret_cast<Address>(
      GetProcAddress(static_cast<HMODULE>(handle_.get()), name.c_str()));
}

std::optional<std::string> Library::FindText(int id) const {
  // Given no room to copy into, the system hands out a pointer to the resource itself.
  const wchar_t* text = nullptr;
  const int length =
      LoadStringW(static_cast<HMODULE>(handle_.get()), id, reinterpret_cast<wchar_t*>(&text), 0);
  if (length <= 0) return std::nullopt;
  return FromWide({text, static_cast<size_t>(length)});
}

void Library::Free::operator()(void* handle) const { FreeLibrary(static_cast<HMODULE>(handle)); }

}  // namespace zol
