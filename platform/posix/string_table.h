// What takes the place of a string resource in a shared object.

#pragma once

namespace zol {

struct StringTableEntry {
  int id;
  const char* text;  // UTF-8; null closes the table
};

extern "C" const StringTableEntry ZolStringTable[];

}  // namespace zol
