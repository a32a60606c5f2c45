// What each platform's record-file layer (posix/, win32/) supplies to the parts both share
// (record_file.cpp), and what those shared parts give back. Internal to the settings file.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace settings {

// Whether a file must have no open handle for another file to be renamed over it. Windows
// refuses to replace a file that is open, even when every handle shares deleting; POSIX
// replaces the name whatever is open.
#ifdef _WIN32
inline constexpr bool ReplacingNeedsTargetClosed = true;
#else
inline constexpr bool ReplacingNeedsTargetClosed = false;
#endif

// Fills count bytes from the system's random source; false when it cannot.
bool FillFromSystemRandom(unsigned char* bytes, std::size_t count) noexcept;

// The running process's number, to tell apart names made by two processes at one instant.
std::uint64_t CurrentProcessNumber() noexcept;

// Bytes for a fresh temporary name. They come from the system's random source, so that
// nobody can foresee a name and plant something there first. Should that source fail, the
// clock, the process and a counter still make names that no other live writer uses, and
// the exclusive create settles any clash.
void FillRandom(unsigned char* bytes, std::size_t count) noexcept;

// An entry of a folder, as the clearing of leftovers looks at it; a link is not followed.
struct FolderEntry {
    std::string name;
    bool plainFile;     // a regular file itself: no folder, link, FIFO or device
    bool ownedByCaller; // the caller's own, where the platform tells owners apart
    std::chrono::system_clock::time_point modified;
};

// The entries of folder ("" for the working folder, else ending in a separator) whose names
// wanted takes. Raises IOError when the folder cannot be listed; an entry that goes meanwhile
// is left out.
std::vector<FolderEntry> ListFolder(const std::string& folder,
                                    const std::function<bool(const std::string&)>& wanted);

} // namespace settings
