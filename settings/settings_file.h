// The settings file: nine little-endian binary64 records, read into a multiplier table or
// replaced by one. LoadMultipliers and WriteDefaultMultipliers apply them to the program's
// table and its file in the working directory.
#pragma once

#include "settings/io_error.h"
#include "settings/record_file.h"
#include "settings/translatable.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace pricing {
struct MultiplierTable;
}

namespace settings {

using pricing::MultiplierTable;

// Name of the settings file, resolved against the working directory.
inline constexpr const char* SettingsFileName = "setting.dat";

// Reads the records of the file at path into table, in file order. On the first failing step
// raises IOError; entries read before it keep their new values, the others their old ones.
// recordsRead, where given, counts the records read, so that it tells how far a failed
// read went.
void ReadSettingsFile(const std::string& path, MultiplierTable& table, int* recordsRead = nullptr);

// How long a writer waits for another writer of the same file before it gives up. A writer
// holds the lock for milliseconds (72 bytes, a flush and a rename); a writer that waits this
// long is looking at a stalled or stopped one.
inline constexpr std::chrono::milliseconds DefaultLockWait{10'000};

struct ReplacementOptions {
    // Refuse an existing file longer than a settings file: a mistyped path that names some
    // other file is left alone. The window's own "setting.dat" is its settings file by
    // definition and is replaced whatever its length.
    bool refuseLongerFile = false;
    std::chrono::milliseconds lockWait = DefaultLockWait;
    // Asked at each pause of a wait for another writer (every 50 ms at most), so that a
    // window can show the wait and let the user end it: false ends it, with WaitAbandoned.
    std::function<bool()> keepWaiting;
};

// The reason a replacement gives for refusing a file longer than a settings file (%n: its
// length in bytes), in English; a window words it in its language.
inline constexpr const char* LongerFileReason =
    QT_TRANSLATE_N_NOOP("Reasons", "%n bytes, longer than a settings file");

// A replacement refused a file longer than a settings file (ReplacementOptions::
// refuseLongerFile): an access denied, because of the file's length.
class LongerFileError : public IOError {
  public:
    explicit LongerFileError(std::uintmax_t size);
    std::uintmax_t size() const { return size_; }

  private:
    std::uintmax_t size_;
};

// The caller ended a wait for the writers' lock (ReplacementOptions::keepWaiting): nothing
// was written.
class WaitAbandoned : public std::runtime_error {
  public:
    WaitAbandoned() : std::runtime_error("the wait for another writer was ended") {}
};

// A replacement of the settings file at path, under way: git's lockfile protocol, made safe
// for the files of other users and for other writers. The constructor
// - resolves a chain of links at path to the file it ends in, following a link only where
//   the kernel would under its protected-links rule (not another user's link in a shared
//   sticky folder such as /tmp), and at most as many links as the kernel follows;
// - refuses anything but a regular file the caller may write, or nothing (AccessDeniedCode);
// - takes the writers' lock (RecordFile::OpenWritersLock), which only those who may write the
//   file can take, and holds it to the end, so that a read-modify-write of one writer never
//   loses the change of another; readers never wait. Where the file system cannot lock, it
//   goes on without (LockUnsupported); a lock held for the whole wait raises LockHeldError;
// - with refuseLongerFile, refuses a file longer than RecordSize * MultiplierCount bytes;
// - clears what this user's writers killed mid-way left beside the file;
// - creates the new file beside the old one (or raises IOError, having changed nothing).
// Commit writes a table into it and puts it in the old one's place in one step. Until
// then, and on any failure, the old file stays whole; a replacement that is never committed
// leaves no trace.
class SettingsFileReplacement {
  public:
    explicit SettingsFileReplacement(const std::string& path, ReplacementOptions options = {});
    ~SettingsFileReplacement();
    SettingsFileReplacement(const SettingsFileReplacement&) = delete;
    SettingsFileReplacement& operator=(const SettingsFileReplacement&) = delete;

    // Reads the file being replaced, as it is under the lock, as ReadSettingsFile reads;
    // "File not found" when there is none.
    void ReadCurrent(MultiplierTable& table, int* recordsRead = nullptr);

    void Commit(const MultiplierTable& table);

    // Whether the file system could not lock, so that the replacement goes on without the
    // writers' lock: it stays atomic, but another writer's change made meanwhile may be lost.
    bool LockUnsupported() const { return lockUnsupported_; }

  private:
    std::string target_; // the file replaced: where a chain of links at path ends
    bool lockUnsupported_ = false;
    std::optional<RecordFile> lock_;    // the writers' lock, held to the end
    std::optional<RecordFile> current_; // the file replaced, open, if there is one
    std::optional<RecordFile> file_;    // the new file, beside the target
    bool committed_ = false;
};

// Fills PriceMultipliers from the settings file, record by record. On the first failing
// step raises IOError; entries read before it keep their new values.
void LoadMultipliers();

// Replaces the settings file with the defaults and makes them the table's contents.
// The old file stays whole until the new one is complete on disk.
void WriteDefaultMultipliers();

// WriteDefaultMultipliers, saying whether the write went without the writers' lock, which
// the file system cannot take (SettingsFileReplacement::LockUnsupported).
bool WriteDefaultMultipliersWithoutLock();

} // namespace settings
