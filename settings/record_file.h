// Files of fixed-size records, each step checked as soon as it returns: a failing step
// raises IOError. Written once over each platform's primitives (settings/primitives.h).
#pragma once

#include "settings/primitives.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace settings {

class RecordFile {
  public:
    // Opens an existing file for reading only. Opening never waits, whatever is at path
    // (a FIFO with no writer, a device): links are followed, and anything but a regular file
    // at the end of them is closed again and refused with AccessDeniedCode, unless the
    // system refuses to open it first, with its own error.
    static RecordFile OpenForReading(const std::string& path);

    // Opens an existing file for purpose, without waiting and without a look at its type.
    static RecordFile Open(const std::string& path, OpenFor purpose);

    // Creates a new, empty regular file for writing beside target (in the directory of
    // target, which is a path without links to follow), under a fresh name of
    // TemporaryNameOf's pattern (settings/temporary_name.h). The create is exclusive: it never
    // opens, truncates or follows anything that exists at that name (another writer's file, a link,
    // a FIFO, a directory); a name that is taken is passed over for another fresh one, up to
    // MaxTemporaryNameTries names, and then the last error is raised. The file takes the
    // permission bits of the file at target where one exists, else those of any new file.
    // On failure nothing is left behind.
    static RecordFile CreateTemporaryBeside(const std::string& target);

    // Takes over an open handle, known by path from now on.
    static RecordFile Adopt(Handle handle, std::string path);
    // Gives the handle up, still open, to the caller.
    Handle Release() noexcept;
    Handle handle() const { return handle_; }

    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&&) = delete;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile(); // closes without reporting, if still open

    // The path the file was opened or created under.
    const std::string& Path() const { return path_; }

    // Exactly size bytes, or IOError 100 (fewer were there) or the system's error.
    void ReadRecord(void* record, std::size_t size);
    // Exactly size bytes, or IOError 101 (fewer were taken) or the system's error.
    void WriteRecord(const void* record, std::size_t size);
    // Opens the writers' lock of the file at target (a path without links to follow): a
    // handle that only someone allowed to write that file can open, so that a user who may
    // only read it can never keep a writer waiting. On POSIX it is a file of its own beside
    // target (WritersLockPathOf), made on first use and removed by the writer that held it;
    // on Windows it is target itself, opened for writing, and FileNotFoundCode is raised when
    // there is none.
    static RecordFile OpenWritersLock(const std::string& target);
    // Tries once to take the writers' lock on a handle from OpenWritersLock: an advisory lock
    // that every writer takes and no reader does. The system drops it when the handle is
    // closed or the process ends, however it ends.
    LockOutcome TryLockForWriting();
    // On a lock file this writer holds: drops read bits that a lock file made by hand or
    // restored from a backup may carry, where this writer owns it or is root, so that no
    // reader can hold it once it is let go.
    // facts are the lock file's, as IsAt found them.
    void KeepReadersOut(const FileFacts& facts);
    // Lets the writers' lock go for good: on POSIX removes the lock file from its folder
    // first, so that no lock file outlives its last writer. Only for a lock this writer
    // holds and has found at its name.
    void ReleaseWritersLock() noexcept;
    // What the system knows of the open file.
    FileFacts Facts();
    // The file's length in bytes.
    std::uint64_t Size();
    // Whether path still names this open file, and not one that replaced it meanwhile; the
    // open file's facts go to facts, where given.
    bool IsAt(const std::string& path, FileFacts* facts = nullptr);
    // Forces what was written to the disk.
    void Flush();
    void Close();
    // Closes without reporting; for clean-up after an earlier failure.
    void CloseQuietly() noexcept;

  private:
    static RecordFile OpenLockFile(const std::string& target, const std::string& path);
    RecordFile(Handle handle, std::string path) : handle_(handle), path_(std::move(path)) {}
    Handle handle_;
    std::string path_;
};

// Where the writers' lock of target is taken (see RecordFile::OpenWritersLock).
std::string WritersLockPathOf(const std::string& target);

// How many fresh names CreateTemporaryBeside tries before it gives up.
inline constexpr int MaxTemporaryNameTries = 100;

// Temporary files older than this are taken for the leftovers of a killed writer. A live
// writer holds its file for milliseconds (a write of 72 bytes, one flush, one rename); ten
// minutes leaves room for a stalled disk or a stopped process. Should a writer still be
// stalled longer, its file is removed under it and its rename fails: that writer reports
// "File not found" and the file it meant to replace stays whole.
inline constexpr std::chrono::seconds StaleTemporaryAge{600};

// Raises IOError unless path, links followed, names nothing or a regular file that may be
// opened for writing. Anything else that exists there (a directory, FIFO, device or
// socket) is refused with AccessDeniedCode, without being opened; a regular file that
// cannot be opened for writing raises the system's error. Never waits, and never writes.
void RequireReplaceableIfPresent(const std::string& path);

// The file a chain of symbolic links at path ends in; path itself when it is no link. A
// relative link is read relative to the directory that holds the link. More than 40 links
// in a chain raise the error of a link loop.
std::string ResolveSymbolicLinks(const std::string& path);

// Puts the file at from in the place of the file at to, in one step: a reader of to finds
// the whole old file or the whole new one at every instant. Then makes the new directory
// entry durable (flushes the directory of to); a failure of that flush is not reported,
// since the file is already replaced.
void ReplaceFile(const std::string& from, const std::string& to);

// Removes the file at path, if there is one, without reporting.
void RemoveFileQuietly(const std::string& path) noexcept;

// Removes, without reporting any failure, the temporary files that writers of target
// killed mid-way left beside it: entries of target's directory whose name is of
// TemporaryNameOf(target)'s pattern exactly, that are regular files themselves (a link of
// that name is not followed, and is kept), that were last modified more than
// StaleTemporaryAge ago, and that the caller may clear: its own, any in a folder of its own,
// and, for root, those of target's owner (root's writers hand their files to that owner).
// Nothing else is touched: no other name, no directory, no link, nothing younger (a live
// writer's file), nothing modified in the future.
void RemoveStaleTemporaryFiles(const std::string& target) noexcept;

} // namespace settings
