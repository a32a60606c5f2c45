// Loading the multiplier table from the settings file, and resetting both to the defaults.
#include "pricing/little_endian.h"
#include "pricing/multipliers.h"
#include "pricing/record_file.h"

namespace pricing {

void LoadMultipliers() {
    // Read-only: a settings file the user may not write still loads.
    RecordFile file = RecordFile::OpenForReading(SettingsFileName);
    for (int k = 0; k < MultiplierCount; ++k) {
        unsigned char record[RecordSize];
        file.ReadRecord(record, RecordSize);
        DecodeLittleEndian(record, MultiplierEntry(PriceMultipliers, k));
    }
    file.Close();
}

void WriteDefaultMultipliers() {
    // A link keeps pointing where it did: the file it leads to is the one replaced.
    const std::string target = ResolveSymbolicLinks(SettingsFileName);
    RequireWritableIfPresent(target);
    // The defaults go to a new file beside the old one, which is swapped in only once
    // complete on disk, so no failure or crash can leave a partial settings file.
    const std::string fresh = target + ".tmp";
    RecordFile file = RecordFile::CreateFresh(fresh, target);
    PriceMultipliers = DefaultMultipliers;
    try {
        for (int k = 0; k < MultiplierCount; ++k) {
            unsigned char record[RecordSize];
            EncodeLittleEndian(MultiplierEntry(PriceMultipliers, k), record);
            file.WriteRecord(record, RecordSize);
        }
        file.Flush();
        file.Close();
        ReplaceFile(fresh, target);
    } catch (...) {
        file.CloseQuietly();
        RemoveFileQuietly(fresh);
        throw;
    }
}

} // namespace pricing
