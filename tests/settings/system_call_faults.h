// The system calls of the settings file's POSIX primitives, made through definitions of this
// test program's own that stand in front of the C library's: each call is counted by name
// and, where chosen, one fails as the system would fail it. Linked into the program that
// tests them, so the primitives' calls reach these, not the library's.
#pragma once

#include <map>
#include <string>

namespace systemcalls {

// From now on counts the calls of each name, and fails the call of name whose count is
// failAt (0 for the first) with error, as the system does: -1 (or no object) and errno.
void Start(const std::string& name = "", int failAt = -1, int error = 0);

// Stops counting and failing; the calls of each name made since Start.
std::map<std::string, int> Stop();

} // namespace systemcalls
