// The few calls each platform supplies to the settings file (posix/primitives.cpp,
// win32/primitives.cpp), with outcomes of their own types. Everything above them, the
// record file and the one replacement protocol, is written once. Each call raises IOError
// with the platform's error number on a failure (error_map.h), repeats an interrupted call
// and never waits. Tests may point the active set elsewhere to fail or stall a chosen call.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace settings {

// The system's handle of an open file: a descriptor, or a HANDLE's bits.
using Handle = std::intptr_t;
inline constexpr Handle NoHandle = -1; // also INVALID_HANDLE_VALUE's bits

enum class FileKind { Regular, Folder, Link, Pipe, Device, Socket, Other };

// What the protocol needs to know of a file.
struct FileFacts {
    FileKind kind = FileKind::Other;
    std::uint64_t size = 0;
    std::uint64_t volume = 0; // with index: which file it is, whatever its name
    std::uint64_t index = 0;
    // What a new file takes over from the one it replaces: the mode's permission bits on
    // POSIX, the attributes to keep on Windows.
    std::uint32_t permissions = 0;
    std::uint32_t owner = 0; // the user and group ids on POSIX; 0 on Windows
    std::uint32_t group = 0;
    bool readOnly = false;     // marked so that nobody may write it (Windows)
    bool sharedSticky = false; // a sticky folder that everyone may write, such as /tmp
    std::chrono::system_clock::time_point modified;
};

inline bool SameFile(const FileFacts& a, const FileFacts& b) {
    return a.volume == b.volume && a.index == b.index;
}

enum class OpenFor {
    Reading, // an existing file, links followed
    Writing, // an existing file, links followed: to see that it may be written
    Locking, // an existing file for writing, a link in the last place not followed
};

// What one try to take the writers' lock found.
enum class LockOutcome {
    Locked,      // this writer holds it now
    Busy,        // another writer holds it
    Unsupported, // the file system cannot lock (some network file systems)
};

// An entry of a folder, as the clearing of leftovers looks at it; a link is not followed.
struct FolderEntry {
    std::string name;
    bool plainFile;      // a regular file itself: no folder, link, FIFO or device
    std::uint32_t owner; // its user id on POSIX; 0 on Windows, as CurrentUser there
    std::chrono::system_clock::time_point modified;
};

// Each platform's calls (posix/primitives.cpp, win32/primitives.cpp).
namespace platform {

// Opens an existing file; FileNotFoundCode when there is none.
Handle Open(const std::string& path, OpenFor purpose);
// Makes a new file for writing with the given permissions (less the umask on POSIX), never
// opening or following anything already at path: none when the name is taken.
std::optional<Handle> CreateExclusive(const std::string& path, std::uint32_t permissions);
// Makes a new file for writing in folder ("" for the working folder, else ending in a
// separator) that has no name yet, so that nobody sees it before GiveName: none where the
// platform or the file system cannot.
std::optional<Handle> CreateUnnamed(const std::string& folder, std::uint32_t permissions);
// Gives a file from CreateUnnamed the name path, in its folder: false when the name is taken.
bool GiveName(Handle file, const std::string& path);
// Hands an open file over: to owner and group where owner is given (this must succeed); to
// group alone where only that is given and the caller may (a group the caller is not in is
// kept as it is); then gives it exactly these permissions.
void SetPermissions(Handle file, std::uint32_t permissions, std::optional<std::uint32_t> owner,
                    std::optional<std::uint32_t> group);
// Moves up to size bytes; fewer only at the end of the file or when the disk is full.
std::size_t Read(Handle file, void* buffer, std::size_t size);
std::size_t Write(Handle file, const void* buffer, std::size_t size);
void Flush(Handle file);
// Closes; the handle is gone afterwards whatever the outcome.
void Close(Handle file);
LockOutcome TryLock(Handle file);
FileFacts FactsOfOpen(Handle file);
// The facts of what is at path, a link followed or not; none when nothing is there.
std::optional<FileFacts> FactsOfName(const std::string& path, bool followLinks);
// Where a chain of links at path ends (see ResolveSymbolicLinks).
std::string ResolveLinks(const std::string& path);
// Puts from in to's place in one step and makes the new folder entry durable.
void Replace(const std::string& from, const std::string& to);
// Removes the file at path, if there is one, without reporting.
void Remove(const std::string& path) noexcept;
// The entries of folder ("" for the working folder, else ending in a separator) whose names
// wanted takes; an entry that goes meanwhile is left out.
std::vector<FolderEntry> ListFolder(const std::string& folder,
                                    const std::function<bool(const std::string&)>& wanted);
// Fills bytes from the system's random source; false when it cannot.
bool Random(unsigned char* bytes, std::size_t count) noexcept;

// The running process's number, and the user it runs as (0 on Windows).
std::uint64_t CurrentProcessNumber() noexcept;
std::uint32_t CurrentUser() noexcept;

} // namespace platform

// The platform's calls as the protocol makes them: the seam that tests may point elsewhere.
struct Primitives {
    decltype(&platform::Open) open;
    decltype(&platform::CreateExclusive) createExclusive;
    decltype(&platform::CreateUnnamed) createUnnamed;
    decltype(&platform::GiveName) giveName;
    decltype(&platform::SetPermissions) setPermissions;
    decltype(&platform::Read) read;
    decltype(&platform::Write) write;
    decltype(&platform::Flush) flush;
    decltype(&platform::Close) close;
    decltype(&platform::TryLock) tryLock;
    decltype(&platform::FactsOfOpen) factsOfOpen;
    decltype(&platform::FactsOfName) factsOfName;
    decltype(&platform::ResolveLinks) resolveLinks;
    decltype(&platform::Replace) replace;
    decltype(&platform::Remove) remove;
    decltype(&platform::ListFolder) listFolder;
    decltype(&platform::Random) random;
};

// The calls in use; the real ones unless a test has replaced them.
Primitives& ActivePrimitives();

// The platform's real calls.
const Primitives& RealPrimitives();

using platform::CurrentProcessNumber;
using platform::CurrentUser;

// How the platforms differ above their calls.
#ifdef _WIN32
// Windows refuses to rename over a file that is open, even when every handle shares
// deleting; POSIX replaces the name whatever is open.
inline constexpr bool ReplacingNeedsTargetClosed = true;
// The writers lock the settings file itself, opened for writing.
inline constexpr bool LockInAFileOfItsOwn = false;
inline constexpr std::uint32_t NewFilePermissions = 0x80; // FILE_ATTRIBUTE_NORMAL
// Files have no owner that a writer could keep or give away.
inline constexpr bool FilesHaveOwners = false;
#else
inline constexpr bool ReplacingNeedsTargetClosed = false;
// The writers lock a file of its own beside the settings file (WritersLockPathOf).
inline constexpr bool LockInAFileOfItsOwn = true;
inline constexpr std::uint32_t NewFilePermissions = 0666;
inline constexpr bool FilesHaveOwners = true;
#endif

} // namespace settings
