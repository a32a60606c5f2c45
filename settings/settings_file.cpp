// Reading the multiplier table from a settings file, and replacing a settings file with one.
#include "settings/settings_file.h"
#include "pricing/multipliers.h"
#include "settings/io_error.h"
#include "settings/platform.h"

#include "settings/little_endian.h"
#include <algorithm>
#include <cstdint>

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

// The file at target, open and locked; none when there is none. A writer that held the lock
// before may have replaced the file meanwhile, leaving this lock on a file nobody reads any
// more: then the new file is locked instead.
std::optional<RecordFile> LockExisting(const std::string& target, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        std::optional<RecordFile> file;
        try {
            file.emplace(RecordFile::OpenForReading(target));
        } catch (const IOError& error) {
            if (error.code() == FileNotFoundCode) {
                return std::nullopt;
            }
            throw;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        file->LockForWriting(std::max(left, std::chrono::milliseconds(0)));
        if (file->IsAt(target)) {
            return file;
        }
    }
}

// The file at target, open and locked for this writer; none when there is no file yet (the
// replacement then creates it, and has nothing to lose).
std::optional<RecordFile> LockForReplacement(const std::string& target,
                                             const ReplacementOptions& options) {
    // What stands there must be a regular file the user may write, or nothing: the rename
    // itself needs only the directory's permission, so without this look it would replace a
    // read-only file, a device or a FIFO. It comes before the create, so that a refusal
    // leaves no trace: no new file to clear away, and the table as it was.
    RequireReplaceableIfPresent(target);
    std::optional<RecordFile> file = LockExisting(target, options.lockWait);
    if (file && options.refuseLongerFile && file->Size() > SettingsFileSize) {
        throw IOError(AccessDeniedCode)
            .Because(std::to_string(file->Size()) + " bytes, longer than a settings file");
    }
    RemoveStaleTemporaryFiles(target);
    return file;
}

} // namespace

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
    : target_(ResolveSymbolicLinks(path)), locked_(LockForReplacement(target_, options)),
      file_(RecordFile::CreateTemporaryBeside(target_)) {}

SettingsFileReplacement::~SettingsFileReplacement() {
    if (!committed_) {
        file_.CloseQuietly();
        RemoveFileQuietly(file_.Path());
    }
}

void SettingsFileReplacement::ReadCurrent(MultiplierTable& table, int* recordsRead) {
    if (recordsRead) {
        *recordsRead = 0;
    }
    if (!locked_) {
        throw IOError(FileNotFoundCode);
    }
    ReadRecords(*locked_, table, recordsRead);
}

void SettingsFileReplacement::Commit(const MultiplierTable& table) {
    for (int k = 0; k < MultiplierCount; ++k) {
        unsigned char record[RecordSize];
        EncodeLittleEndian(MultiplierEntry(table, k), record);
        file_.WriteRecord(record, RecordSize);
    }
    file_.Flush();
    file_.Close();
    if (ReplacingNeedsTargetClosed) {
        // The lock goes with the handle, a moment early: a writer that takes it in the
        // instant before the rename reads the old file, and its change wins over this one.
        locked_.reset();
    }
    ReplaceFile(file_.Path(), target_);
    committed_ = true;
    // Only now may the next writer read the file: it reads this one.
    locked_.reset();
}

void LoadMultipliers() {
    ReadSettingsFile(SettingsFileName, PriceMultipliers);
}

void WriteDefaultMultipliers() {
    SettingsFileReplacement replacement(SettingsFileName);
    // The table takes the defaults between the create and the writes. After the create: a
    // file that cannot be made (no permission, no room, a refused target) leaves the table
    // as it was. Before the writes: the records are written from the table itself, and a
    // failure while writing or swapping leaves the old file whole but the table already
    // at the defaults, which the user asked for.
    PriceMultipliers = DefaultMultipliers;
    replacement.Commit(PriceMultipliers);
}

} // namespace settings
