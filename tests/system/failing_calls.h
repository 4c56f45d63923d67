// Makes one file operation fail. The test program defines open, write, rename and the others
// itself, so the libraries call these in place of the system's and need no hooks of their own.
//
// Failures cost data, as on a real disk: a file loses its second half when flushing or closing it
// fails. It does so too when it is renamed before it was flushed, as a power cut could leave it.

#pragma once

#include <string>

namespace zol {

// Counts the operations from 1 on, and fails the one with this number.
void FailFileOperation(int number);

// Counts only the renames, and fails the one with this number and all after it.
void FailRenamesFrom(int number);

// Ends either. The name of the operation that was failed; empty if there were not so many.
std::string StopFailing();

}  // namespace zol
