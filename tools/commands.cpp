// The five commands on the settings file. Reading goes as far as the file allows, to show
// what a short file still holds; writing replaces the whole file in one step, as the
// window's maintenance button does.
#include "factors/factors_file.h"
#include "pricing/multiplier_names.h"
#include "settings/error_map.h"
#include "settings/io_error.h"
#include "settings/little_endian.h"
#include "settings/settings_file.h"
#include "tools/settings_tool.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <system_error>

namespace settings_tool {

namespace {

// --- Reading ----------------------------------------------------------------------------------

pricing::MultiplierTable ReadAllFactors(const std::string& path) {
    FactorsRead read = ReadFactors(path);
    if (read.error) {
        throw Refusal(ReadFailure(path, read));
    }
    return read.table;
}

// --- Writing ----------------------------------------------------------------------------------

// Messages of a refusal before any writing, with a last line saying that nothing was
// written, and why where given.
Refusal NothingWritten(const std::string& path, std::vector<std::string> messages,
                       const std::string& why = {}) {
    messages.push_back(Escaped(path) + ": nothing written" + why);
    return Refusal(messages);
}

// Runs a step that comes before any writing; a refusal from it says nothing was written.
template <typename Step> auto BeforeWriting(const std::string& path, Step step) {
    try {
        return step();
    } catch (const Refusal& refusal) {
        throw NothingWritten(path, refusal.messages());
    }
}

// Runs a write of the file at path. Where a refused write has a way out, the refusal says
// it: a file longer than a settings file is written over with --force, and a writer that
// held the file for the whole wait may be done later.
template <typename Write> void Writing(const std::string& path, bool force, Write write) {
    try {
        write();
    } catch (const settings::IOError& error) {
        std::string why;
        if (error.code() == settings::LockHeldError().code()) {
            why = " after waiting " +
                  std::to_string(
                      std::chrono::duration_cast<std::chrono::seconds>(settings::DefaultLockWait)
                          .count()) +
                  " seconds; try again once the other program is done";
        } else if (!force && dynamic_cast<const settings::LongerFileError*>(&error) != nullptr) {
            why = ": it is longer than a settings file, so it may be some other file; --force "
                  "writes over it";
        } else {
            throw;
        }
        throw NothingWritten(
            path, {Escaped(settings::FileOfError(error, path)) + ": " + IOErrorText(error)}, why);
    }
}

// Where the file system cannot lock, a write goes on without the writers' lock: say so.
void WarnUnlocked(const std::string& path, std::ostream& err) {
    err << Program << ": warning: " << Escaped(path)
        << ": written without the writers' lock, which this file system cannot take; a "
           "change another program made at the same moment may be lost\n";
}

// Replaces the file with the table (see ReplaceFactorsFile), with the command's messages.
void ReplaceSettingsFile(const std::string& path, const pricing::MultiplierTable& table,
                         bool makeDirectory, bool force, std::ostream& err) {
    Writing(path, force, [&] {
        WriteOptions options;
        options.makeDirectory = makeDirectory;
        options.force = force;
        if (ReplaceFactorsFile(path, table, options).withoutLock) {
            WarnUnlocked(path, err);
        }
    });
}

// --- Showing ----------------------------------------------------------------------------------

std::string RecordBytes(const double& value) {
    unsigned char bytes[settings::RecordSize];
    settings::EncodeLittleEndian(value, bytes);
    std::string text;
    for (const unsigned char byte : bytes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02x", byte);
        text += (text.empty() ? "" : " ") + std::string(hex);
    }
    return text;
}

struct Row {
    std::string value;
    std::string bytes;
    std::string mark;
};

// After every write: the window reads the file only while it starts.
void RemindOfTheWindow(std::ostream& out) {
    out << "A Bidquill window open now keeps the factors it started with: start it again to "
           "use these.\n";
}

// A factor written that stands out, said at once, as show marks it.
void WarnAbout(int k, const double& value, std::ostream& err) {
    if (const std::string mark = FactorMark(value); !mark.empty()) {
        err << Program << ": warning: " << FactorLabel(k) << " = " << FactorText(value) << ": "
            << mark << "\n";
    }
}

struct Change {
    int entry;
    double value;
};

// Every assignment read, or Refusal with one message for each that cannot be.
std::vector<Change> ReadAssignments(const std::vector<std::string>& assignments) {
    std::vector<Change> changes;
    Problems problems;
    std::array<bool, pricing::MultiplierCount> given{};
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) {
            problems.Add(Quoted(assignment) + " is not NAME=VALUE");
            continue;
        }
        const std::string_view text = assignment;
        int k = 0;
        try {
            k = FactorByName(Trimmed(text.substr(0, equals)));
        } catch (const Refusal& refusal) {
            problems.Add(refusal.what());
            continue;
        }
        if (given[k]) {
            problems.Add(FactorLabel(k) + " is given twice");
            continue;
        }
        given[k] = true;
        try {
            changes.push_back({k, ParseFactorValue(Trimmed(text.substr(equals + 1)))});
        } catch (const Refusal& refusal) {
            problems.Add(FactorLabel(k) + ": " + refusal.what());
        }
    }
    problems.RefuseAny();
    return changes;
}

} // namespace

void ShowFactors(const std::string& path, bool raw, std::ostream& out) {
    const FactorsRead read = ReadFactors(path);
    if (read.error && read.error->code() == settings::FileNotFoundCode) {
        // As in a fresh home: say how to make one.
        throw Refusal(ReadFailure(path, read) + "; 'reset' writes the defaults there, 'import' "
                                                "factors of your own");
    }
    if (read.error && read.count == 0) {
        throw Refusal(ReadFailure(path, read));
    }
    Row rows[pricing::MultiplierCount];
    std::size_t textWidth = 0;
    std::size_t valueWidth = 0;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        Row& row = rows[k];
        if (k < read.count) {
            const double& value = pricing::MultiplierEntry(read.table, k);
            row.value = FactorText(value);
            row.bytes = RecordBytes(value);
            row.mark = FactorMark(value);
            const double& standard = pricing::MultiplierEntry(pricing::DefaultMultipliers, k);
            if (!SameBits(value, standard)) {
                row.mark += (row.mark.empty() ? "default " : "; default ") + FactorText(standard);
            }
        } else {
            row.value = "-";
            row.bytes = "-";
            row.mark = "not read: the window takes 0";
        }
        textWidth = std::max(textWidth, std::string(pricing::MultiplierNames[k].listText).size());
        valueWidth = std::max(valueWidth, row.value.size());
    }
    const std::size_t groupWidth = std::max(std::string(pricing::StatusGroupName).size(),
                                            std::string(pricing::ReasonGroupName).size());
    const std::size_t bytesWidth = settings::RecordSize * 3 - 1;
    out << "Factors in " << Escaped(path) << ":\n";
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        const pricing::MultiplierName& name = pricing::MultiplierNames[k];
        const Row& row = rows[k];
        std::ostringstream line;
        line.exceptions(std::ios::badbit); // a want of memory is no half line: see ReadFactorsInput
        line << std::left << std::setw(10) << name.position
             << std::setw(static_cast<int>(groupWidth + 2)) << name.group
             << std::setw(static_cast<int>(textWidth + 2)) << name.listText
             << std::setw(static_cast<int>(valueWidth)) << row.value;
        if (raw) {
            line << "  " << std::setw(static_cast<int>(bytesWidth)) << row.bytes;
        }
        if (!row.mark.empty()) {
            line << "  (" << row.mark << ")";
        }
        std::string text = line.str();
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << "\n";
    }
    if (read.error) {
        throw Refusal(ReadFailure(path, read));
    }
    if (const std::uintmax_t extra = BytesAfterTheFactors(path); extra > 0) {
        out << Escaped(path) << ": " << extra << (extra == 1 ? " byte" : " bytes")
            << " after the nine factors, which Bidquill does not read; set, import and reset "
               "leave such a file alone unless given --force\n";
    }
}

void SetFactors(const std::string& path, const std::vector<std::string>& assignments, bool force,
                std::ostream& out, std::ostream& err) {
    const std::vector<Change> changes =
        BeforeWriting(path, [&] { return ReadAssignments(assignments); });
    pricing::MultiplierTable before{};
    pricing::MultiplierTable after{};
    Writing(path, force, [&] {
        // Read, changed and written under one lock: a writer that comes meanwhile waits, and
        // its change is made to this one's file, never lost.
        std::optional<settings::SettingsFileReplacement> replacement;
        FactorsRead read;
        try {
            settings::ReplacementOptions options;
            options.refuseLongerFile = !force;
            replacement.emplace(path, options);
            replacement->ReadCurrent(read.table, &read.count);
        } catch (const settings::IOError& error) {
            if (error.code() != settings::FileNotFoundCode &&
                error.code() != settings::ShortReadCode) {
                throw;
            }
            read.error = error;
            throw NothingWritten(path, {ReadFailure(path, read)},
                                 "; set keeps the other factors, so it needs all nine: 'reset' "
                                 "writes the defaults, 'import' factors of your own");
        }
        before = after = read.table;
        for (const Change& change : changes) {
            pricing::MultiplierEntry(after, change.entry) = change.value;
        }
        replacement->Commit(after);
        if (replacement->LockUnsupported()) {
            WarnUnlocked(path, err);
        }
    });
    for (const Change& change : changes) {
        out << Escaped(path) << ": " << FactorLabel(change.entry) << " "
            << FactorText(pricing::MultiplierEntry(before, change.entry)) << " -> "
            << FactorText(pricing::MultiplierEntry(after, change.entry)) << "\n";
    }
    RemindOfTheWindow(out);
    out.flush();
    for (const Change& change : changes) {
        WarnAbout(change.entry, change.value, err);
    }
}

void ResetFactors(const std::string& path, bool makeDirectory, bool force, std::ostream& out,
                  std::ostream& err) {
    ReplaceSettingsFile(path, pricing::DefaultMultipliers, makeDirectory, force, err);
    out << Escaped(path) << ": the default factors written\n";
    RemindOfTheWindow(out);
}

void ExportFactors(const std::string& path, std::ostream& out) {
    WriteFactorsText(out, ReadAllFactors(path), path);
}

void ImportFactors(const std::string& path, bool makeDirectory, bool force,
                   const std::string& input, std::istream& standardInput, std::ostream& out,
                   std::ostream& err) {
    const pricing::MultiplierTable table =
        BeforeWriting(path, [&] { return ReadFactorsInput(input, standardInput); });
    ReplaceSettingsFile(path, table, makeDirectory, force, err);
    out << Escaped(path) << ": the factors from "
        << (input == "-" ? "standard input" : Escaped(input)) << " written\n";
    RemindOfTheWindow(out);
    out.flush();
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        WarnAbout(k, pricing::MultiplierEntry(table, k), err);
    }
}

} // namespace settings_tool
