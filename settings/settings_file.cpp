// Reading the multiplier table from a settings file, and replacing a settings file with one.
#include "settings/settings_file.h"
#include "pricing/multipliers.h"
#include "settings/error_map.h"
#include "settings/io_error.h"
#include "settings/primitives.h"

#include "settings/little_endian.h"
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <thread>

namespace settings {

using pricing::DefaultMultipliers;
using pricing::MultiplierCount;
using pricing::MultiplierEntry;
using pricing::PriceMultipliers;

namespace {

void ReadRecords(RecordFile& file, MultiplierTable& table, int* recordsRead) {
    if (recordsRead) {
        *recordsRead = 0;
    }
    for (int k = 0; k < MultiplierCount; ++k) {
        unsigned char record[RecordSize];
        file.ReadRecord(record, RecordSize);
        DecodeLittleEndian(record, MultiplierEntry(table, k));
        if (recordsRead) {
            *recordsRead = k + 1;
        }
    }
}

constexpr std::uint64_t SettingsFileSize = RecordSize * MultiplierCount;

// The error of a writers' lock held for the whole wait: another program is changing the
// file. A lock file that others may read may be held by any of them, not just by a writer:
// then the error is the lock file's, and says so.
IOError HeldLockError(RecordFile& lock) {
    try {
        if (LockInAFileOfItsOwn && (lock.Facts().permissions & 0044) != 0) {
            // One literal, as the translations list it.
            // clang-format off
            return LockHeldError().About(lock.Path()).Because("others may read the lock file, so a reader may hold it; remove it as its owner or as root");
            // clang-format on
        }
    } catch (const IOError&) {
        // The wait's own error is the one reported.
    }
    return LockHeldError();
}

// The writers' lock of target, held until the returned handle is released; none where there
// is nothing to lock (on Windows, no file yet) or, with unsupported set, where the file
// system cannot lock. Raises the error of a lock held when another writer holds it for the
// whole wait.
std::optional<RecordFile> TakeWritersLock(const std::string& target,
                                          const ReplacementOptions& options, bool& unsupported) {
    const std::string lockPath = WritersLockPathOf(target);
    const auto deadline = std::chrono::steady_clock::now() + options.lockWait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        std::optional<RecordFile> lock;
        try {
            lock.emplace(RecordFile::OpenWritersLock(target));
        } catch (const IOError& error) {
            if (error.code() == FileNotFoundCode) {
                return std::nullopt;
            }
            throw;
        }
        for (;;) {
            const LockOutcome outcome = lock->TryLockForWriting();
            if (outcome == LockOutcome::Unsupported) {
                // The lock is only advisory and the replacement is atomic whatever: go on
                // without it, and say so. A lock file here serves nobody: it goes.
                lock->ReleaseWritersLock();
                unsupported = true;
                return std::nullopt;
            }
            // Another writer may have replaced what is at the name meanwhile: a lock taken
            // on the old one keeps nobody out, and a wait on it would be in vain.
            FileFacts facts;
            const bool current = lock->IsAt(lockPath, &facts);
            if (current && outcome == LockOutcome::Locked) {
                if (LockInAFileOfItsOwn) {
                    lock->KeepReadersOut(facts);
                }
                return lock;
            }
            // The wait is bounded, however often the lock at the name changes.
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline) {
                throw HeldLockError(*lock);
            }
            if (!current) {
                break; // the new one, at once
            }
            if (options.keepWaiting && !options.keepWaiting()) {
                throw WaitAbandoned();
            }
            // A writer holds the lock for milliseconds: short pauses first, never past the
            // deadline, and never so long that a freed lock waits idle for long.
            std::this_thread::sleep_for(
                std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
        }
    }
}

// The writers' lock of a file that may be replaced. What stands there must be a regular file
// the user may write, or nothing: the rename itself needs only the directory's permission,
// so without this look it would replace a read-only file, a device or a FIFO. It comes
// before the lock and the create, so that a refusal leaves no trace: no new file to clear
// away, and the table as it was.
std::optional<RecordFile> LockForReplacement(const std::string& target,
                                             const ReplacementOptions& options, bool& unsupported) {
    RequireReplaceableIfPresent(target);
    return TakeWritersLock(target, options, unsupported);
}

} // namespace

LongerFileError::LongerFileError(std::uintmax_t size)
    : IOError(IOError(AccessDeniedCode)
                  .Because(std::string(LongerFileReason)
                               .replace(std::string_view(LongerFileReason).find("%n"), 2,
                                        std::to_string(size)))),
      size_(size) {}

void ReadSettingsFile(const std::string& path, MultiplierTable& table, int* recordsRead) {
    if (recordsRead) {
        *recordsRead = 0;
    }
    // Read-only: a settings file the user may not write still loads.
    RecordFile file = RecordFile::OpenForReading(path);
    ReadRecords(file, table, recordsRead);
    file.Close();
}

// The table goes to a new file beside the old one, which is swapped in only once complete
// on disk, so no failure or crash can leave a partial settings file. A link keeps pointing
// where it did: the file it leads to is the one replaced, and the new file is made beside
// that one, in the same directory, so that the rename can put it in place.
SettingsFileReplacement::SettingsFileReplacement(const std::string& path,
                                                 ReplacementOptions options)
    : target_(ResolveSymbolicLinks(path)),
      lock_(LockForReplacement(target_, options, lockUnsupported_)) {
    try {
        try {
            current_.emplace(RecordFile::OpenForReading(target_));
        } catch (const IOError& error) {
            if (error.code() != FileNotFoundCode) {
                throw;
            }
        }
        if (current_ && options.refuseLongerFile && current_->Size() > SettingsFileSize) {
            throw LongerFileError(current_->Size());
        }
        RemoveStaleTemporaryFiles(target_);
        file_.emplace(RecordFile::CreateTemporaryBeside(target_));
    } catch (...) {
        // No destructor runs for a constructor that fails: the lock is let go here.
        if (lock_) {
            lock_->ReleaseWritersLock();
        }
        throw;
    }
}

SettingsFileReplacement::~SettingsFileReplacement() {
    if (file_ && !committed_) {
        file_->CloseQuietly();
        RemoveFileQuietly(file_->Path());
    }
    current_.reset();
    if (lock_) {
        lock_->ReleaseWritersLock();
    }
}

void SettingsFileReplacement::ReadCurrent(MultiplierTable& table, int* recordsRead) {
    if (recordsRead) {
        *recordsRead = 0;
    }
    if (!current_) {
        throw IOError(FileNotFoundCode);
    }
    ReadRecords(*current_, table, recordsRead);
}

void SettingsFileReplacement::Commit(const MultiplierTable& table) {
    for (int k = 0; k < MultiplierCount; ++k) {
        unsigned char record[RecordSize];
        EncodeLittleEndian(MultiplierEntry(table, k), record);
        file_->WriteRecord(record, RecordSize);
    }
    file_->Flush();
    file_->Close();
    current_.reset();
    if (ReplacingNeedsTargetClosed && lock_) {
        // The lock goes with the handle, a moment early: a writer that takes it in the
        // instant before the rename reads the old file, and its change wins over this one.
        lock_->ReleaseWritersLock();
        lock_.reset();
    }
    ReplaceFile(file_->Path(), target_);
    committed_ = true;
    // Only now may the next writer read the file: it reads this one.
    if (lock_) {
        lock_->ReleaseWritersLock();
        lock_.reset();
    }
}

void LoadMultipliers() {
    ReadSettingsFile(SettingsFileName, PriceMultipliers);
}

void WriteDefaultMultipliers() {
    WriteDefaultMultipliersWithoutLock();
}

bool WriteDefaultMultipliersWithoutLock() {
    SettingsFileReplacement replacement(SettingsFileName);
    // The table takes the defaults between the create and the writes. After the create: a
    // file that cannot be made (no permission, no room, a refused target) leaves the table
    // as it was. Before the writes: the records are written from the table itself, and a
    // failure while writing or swapping leaves the old file whole but the table already
    // at the defaults, which the user asked for.
    PriceMultipliers = DefaultMultipliers;
    replacement.Commit(PriceMultipliers);
    return replacement.LockUnsupported();
}

} // namespace settings
