// Reading the multiplier table from a settings file, and replacing a settings file with one.
#include "settings/settings_file.h"
#include "pricing/multipliers.h"
#include "settings/little_endian.h"

namespace pricing {

void ReadSettingsFile(const std::string& path, MultiplierTable& table) {
    // Read-only: a settings file the user may not write still loads.
    RecordFile file = RecordFile::OpenForReading(path);
    for (int k = 0; k < MultiplierCount; ++k) {
        unsigned char record[RecordSize];
        file.ReadRecord(record, RecordSize);
        DecodeLittleEndian(record, MultiplierEntry(table, k));
    }
    file.Close();
}

namespace {

// A link keeps pointing where it did: the file it leads to is the one replaced, and the
// new file is made beside that one, in the same directory, so that the rename can put it
// in place. What stands there must be a regular file the user may write, or nothing: the
// rename itself needs only the directory's permission, so without this look it would
// replace a read-only file, a device or a FIFO. It comes before the create, so that a
// refusal leaves no trace: no new file to clear away, and the table as it was.
std::string ReplacementTarget(const std::string& path) {
    std::string target = ResolveSymbolicLinks(path);
    RequireReplaceableIfPresent(target);
    RemoveStaleTemporaryFiles(target);
    return target;
}

} // namespace

// The table goes to a new file beside the old one, which is swapped in only once complete
// on disk, so no failure or crash can leave a partial settings file. Each replacement has
// a file of its own, so any number of them may run at once: the last rename wins, whole.
SettingsFileReplacement::SettingsFileReplacement(const std::string& path)
    : target_(ReplacementTarget(path)), file_(RecordFile::CreateTemporaryBeside(target_)) {}

SettingsFileReplacement::~SettingsFileReplacement() {
    if (!committed_) {
        file_.CloseQuietly();
        RemoveFileQuietly(file_.Path());
    }
}

void SettingsFileReplacement::Commit(const MultiplierTable& table) {
    for (int k = 0; k < MultiplierCount; ++k) {
        unsigned char record[RecordSize];
        EncodeLittleEndian(MultiplierEntry(table, k), record);
        file_.WriteRecord(record, RecordSize);
    }
    file_.Flush();
    file_.Close();
    ReplaceFile(file_.Path(), target_);
    committed_ = true;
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

} // namespace pricing
