// The settings file: nine little-endian binary64 records, read into a multiplier table or
// replaced by one. LoadMultipliers and WriteDefaultMultipliers apply them to the program's
// table and its file in the working directory.
#pragma once

#include "settings/record_file.h"

#include <string>

namespace pricing {

struct MultiplierTable;

// Name of the settings file, resolved against the working directory.
inline constexpr const char* SettingsFileName = "setting.dat";

// Reads the records of the file at path into table, in file order. On the first failing step
// raises IOError; entries read before it keep their new values, the others their old ones.
void ReadSettingsFile(const std::string& path, MultiplierTable& table);

// A replacement of the settings file at path, under way. The constructor creates the new file
// beside the old one (or raises IOError, changing nothing); Commit writes a table into it and
// puts it in the old one's place in one step. Until then, and on any failure, the old file
// stays whole; a replacement that is never committed leaves no trace. Links at path are
// followed: the file they end in is replaced, and it must be a regular file or nothing
// (anything else is refused with AccessDeniedCode). Any number of replacements of one file
// may run at once, in threads or processes: each has its own new file, none disturbs
// another, and the file is whole at every instant. The constructor also clears what writers
// killed mid-way left beside the file (see RemoveStaleTemporaryFiles).
class SettingsFileReplacement {
  public:
    explicit SettingsFileReplacement(const std::string& path);
    ~SettingsFileReplacement();
    SettingsFileReplacement(const SettingsFileReplacement&) = delete;
    SettingsFileReplacement& operator=(const SettingsFileReplacement&) = delete;

    void Commit(const MultiplierTable& table);

  private:
    std::string target_; // the file replaced: where a chain of links at path ends
    RecordFile file_;    // the new file, beside the target
    bool committed_ = false;
};

// Fills PriceMultipliers from the settings file, record by record. On the first failing
// step raises IOError; entries read before it keep their new values.
void LoadMultipliers();

// Replaces the settings file with the defaults and makes them the table's contents.
// The old file stays whole until the new one is complete on disk.
void WriteDefaultMultipliers();

} // namespace pricing
