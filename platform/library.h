// Libraries that are loaded by path at run time.

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zol {

// Holds a library in memory for as long as it lives. Once freed, a library starts afresh.
class Library {
 public:
  // Nothing if the file is missing or is no library.
  static std::optional<Library> Load(std::string_view path);

  // The same for a library that is only asked for its texts. On Windows none of its code runs.
  static std::optional<Library> LoadTexts(std::string_view path);

  // The entry point with this undecorated name, or null. It is valid while the library lives.
  template <typename Function>
  Function* Find(std::string_view name) const {
    return reinterpret_cast<Function*>(FindAddress(std::string(name)));
  }

  // The string with this ID, if the library's string table has one.
  std::optional<std::string> FindText(int id) const;

 private:
  using Address = void (*)();
  struct Free {
    void operator()(void* handle) const;
  };

  explicit Library(void* handle) : handle_(handle) {}
  Address FindAddress(const std::string& name) const;

  std::unique_ptr<void, Free> handle_;
};

}  // namespace zol
