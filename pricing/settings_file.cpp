// Reading the multiplier table from a settings file, and replacing a settings file with one.
#include "pricing/settings_file.h"
#include "pricing/little_endian.h"
#include "pricing/multipliers.h"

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

// A link keeps pointing where it did: the file it leads to is the one replaced. An existing
// file the user may not write is refused before anything is created beside it.
std::string ReplacementTarget(const std::string& path) {
    std::string target = ResolveSymbolicLinks(path);
    RequireWritableIfPresent(target);
    return target;
}

} // namespace

// The table goes to a new file beside the old one, which is swapped in only once complete
// on disk, so no failure or crash can leave a partial settings file.
SettingsFileReplacement::SettingsFileReplacement(const std::string& path)
    : target_(ReplacementTarget(path)), fresh_(target_ + ".tmp"),
      file_(RecordFile::CreateFresh(fresh_, target_)) {}

SettingsFileReplacement::~SettingsFileReplacement() {
    if (!committed_) {
        file_.CloseQuietly();
        RemoveFileQuietly(fresh_);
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
    ReplaceFile(fresh_, target_);
    committed_ = true;
}

void LoadMultipliers() {
    ReadSettingsFile(SettingsFileName, PriceMultipliers);
}

void WriteDefaultMultipliers() {
    SettingsFileReplacement replacement(SettingsFileName);
    // Only once the new file exists: a failure to create it leaves the table as it was.
    PriceMultipliers = DefaultMultipliers;
    replacement.Commit(PriceMultipliers);
}

} // namespace pricing
