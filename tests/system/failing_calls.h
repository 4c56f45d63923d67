// Makes one file operation fail. The test program defines open, write, rename and the others
// itself, so the libraries call these in place of the system's and need no hooks of their own.

#pragma once

#include <string>

namespace zol {

// Counts the operations from 1 on, and fails the one with this number.
void FailFileOperation(int number);

// Ends that. The name of the operation that was failed; empty if there were not so many.
std::string StopFailing();

}  // namespace zol
