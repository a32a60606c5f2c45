// What each platform's record-file layer (posix/, win32/) supplies to the parts both share
// (record_file.cpp), and what those shared parts give back. Internal to the settings file.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace pricing {

// Fills count bytes from the system's random source; false when it cannot.
bool FillFromSystemRandom(unsigned char* bytes, std::size_t count) noexcept;

// The running process's number, to tell apart names made by two processes at one instant.
std::uint64_t CurrentProcessNumber() noexcept;

// Bytes for a fresh temporary name. They come from the system's random source, so that
// nobody can foresee a name and plant something there first. Should that source fail, the
// clock, the process and a counter still make names that no other live writer uses, and
// the exclusive create settles any clash.
void FillRandom(unsigned char* bytes, std::size_t count) noexcept;

// Calls tryLock until it returns true, waiting a little longer between tries each time, for
// at most wait in all; false when the time ran out. tryLock may raise.
bool WaitForLock(std::chrono::milliseconds wait, const std::function<bool()>& tryLock);

} // namespace pricing
