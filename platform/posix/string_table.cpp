// Compiled into a language library, with ZOL_STRING_TABLE naming the file of its strings.

#include "platform/posix/string_table.h"

namespace zol {

const StringTableEntry ZolStringTable[] = {
#define ZOL_TEXT(id, text) {id, text},
#include ZOL_STRING_TABLE
    {0, nullptr},
};

}  // namespace zol
