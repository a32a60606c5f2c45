// The five commands on the settings file. Reading goes as far as the file allows, to show
// what a short file still holds; writing replaces the whole file in one step, as the
// window's maintenance button does.
#include "pricing/multiplier_names.h"
#include "settings/io_error.h"
#include "settings/little_endian.h"
#include "settings/settings_file.h"
#include "tools/settings_tool.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <system_error>

namespace settings_tool {

namespace {

// --- Reading ----------------------------------------------------------------------------------

struct FactorsRead {
    pricing::MultiplierTable table{}; // entries not read are 0.0, as in the window
    int count = 0;                    // entries read, in file order
    std::optional<pricing::IOError> error;
};

pricing::MultiplierTable TableOfBits(std::uint64_t bits) {
    pricing::MultiplierTable table;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        std::memcpy(&pricing::MultiplierEntry(table, k), &bits, sizeof bits);
    }
    return table;
}

bool SameBits(const double& a, const double& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Reads the file with the same reading as the window's start-up; a failure is kept in the
// result, not raised.
FactorsRead ReadFactors(const std::string& path) {
    FactorsRead read;
    read.table = TableOfBits(0);
    try {
        pricing::ReadSettingsFile(path, read.table);
        read.count = pricing::MultiplierCount;
        return read;
    } catch (const pricing::IOError& error) {
        read.error = error;
    }
    // The reading stops at its first failing step and says not where: read again into a
    // table of other bits. The entries that come out the same both times are those read.
    pricing::MultiplierTable other = TableOfBits(~std::uint64_t{0});
    try {
        pricing::ReadSettingsFile(path, other);
    } catch (const pricing::IOError&) {
    }
    while (read.count < pricing::MultiplierCount &&
           SameBits(pricing::MultiplierEntry(read.table, read.count),
                    pricing::MultiplierEntry(other, read.count))) {
        ++read.count;
    }
    return read;
}

// The window's text for a failed read, and which entries were read where the file could be
// opened.
std::string ReadFailure(const std::string& path, const FactorsRead& read) {
    std::string message = Escaped(path) + ": " + (read.error ? read.error->what() : "");
    if (read.count > 0) {
        message += "; " + std::to_string(read.count) + " of the " +
                   std::to_string(pricing::MultiplierCount) + " factors read (" +
                   pricing::MultiplierNames[0].position;
        if (read.count > 1) {
            message += std::string(" to ") + pricing::MultiplierNames[read.count - 1].position;
        }
        message += ")";
    } else if (read.error && read.error->code() == pricing::ShortReadCode) {
        message += "; none of the factors read";
    }
    return message;
}

pricing::MultiplierTable ReadAllFactors(const std::string& path) {
    FactorsRead read = ReadFactors(path);
    if (read.error) {
        throw Refusal(ReadFailure(path, read));
    }
    return read.table;
}

// --- Writing ----------------------------------------------------------------------------------

// Runs a step that comes before any writing. A refusal from it gains a last line saying that
// nothing was written, with why where given.
template <typename Step>
auto BeforeWriting(const std::string& path, Step step, const std::string& why = {}) {
    try {
        return step();
    } catch (const Refusal& refusal) {
        std::vector<std::string> messages = refusal.messages();
        messages.push_back(Escaped(path) + ": nothing written" + why);
        throw Refusal(messages);
    }
}

void MakeDirectoryFor(const std::string& path) {
    const std::filesystem::path directory = std::filesystem::path(path).parent_path();
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw Refusal("cannot create the directory " + Escaped(directory.string()) + ": " +
                      error.message());
    }
}

// Replaces the file with the table: never a partial file, the old one kept on any failure,
// links followed and permissions kept.
void ReplaceSettingsFile(const std::string& path, const pricing::MultiplierTable& table,
                         bool makeDirectory) {
    if (makeDirectory) {
        MakeDirectoryFor(path);
    }
    pricing::SettingsFileReplacement replacement(path);
    replacement.Commit(table);
}

// --- Showing ----------------------------------------------------------------------------------

std::string RecordBytes(const double& value) {
    unsigned char bytes[pricing::RecordSize];
    pricing::EncodeLittleEndian(value, bytes);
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

// An input to import: a few lines. More than this is some other file (or /dev/zero),
// refused before it fills the memory.
constexpr std::size_t LongestText = 1 << 20;

std::string ReadText(std::istream& in, const std::string& source) {
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > LongestText) {
            throw Refusal(Escaped(source) + ": longer than " + std::to_string(LongestText) +
                          " bytes: not a text of factors");
        }
    }
    if (in.bad()) {
        throw Refusal(Escaped(source) + ": cannot read: " + std::strerror(errno));
    }
    return text;
}

pricing::MultiplierTable ReadInput(const std::string& input, std::istream& standardInput) {
    const std::string source = input == "-" ? "standard input" : input;
    std::string text;
    if (input == "-") {
        text = ReadText(standardInput, source);
    } else {
        std::ifstream file(input, std::ios::binary);
        if (!file.is_open()) {
            throw Refusal(Escaped(input) + ": cannot open: " + std::strerror(errno));
        }
        text = ReadText(file, source);
    }
    std::istringstream lines(text);
    return ReadFactorsText(lines, source);
}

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

// The bytes a file holds after the nine records, which no reading looks at; 0 for anything
// but a regular file.
std::uintmax_t BytesAfterTheFactors(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const std::uintmax_t factorBytes = pricing::MultiplierCount * pricing::RecordSize;
    return !error && size > factorBytes ? size - factorBytes : 0;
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
    const std::size_t bytesWidth = pricing::RecordSize * 3 - 1;
    out << "Factors in " << Escaped(path) << ":\n";
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        const pricing::MultiplierName& name = pricing::MultiplierNames[k];
        const Row& row = rows[k];
        std::ostringstream line;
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
            << " after the nine factors, which Bidquill does not read\n";
    }
}

void SetFactors(const std::string& path, const std::vector<std::string>& assignments,
                std::ostream& out, std::ostream& err) {
    const std::vector<Change> changes =
        BeforeWriting(path, [&] { return ReadAssignments(assignments); });
    const pricing::MultiplierTable before = BeforeWriting(
        path, [&] { return ReadAllFactors(path); },
        "; set keeps the other factors, so it needs all nine: 'reset' writes the "
        "defaults, 'import' factors of your own");
    pricing::MultiplierTable after = before;
    for (const Change& change : changes) {
        pricing::MultiplierEntry(after, change.entry) = change.value;
    }
    ReplaceSettingsFile(path, after, false);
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

void ResetFactors(const std::string& path, bool makeDirectory, std::ostream& out) {
    ReplaceSettingsFile(path, pricing::DefaultMultipliers, makeDirectory);
    out << Escaped(path) << ": the default factors written\n";
    RemindOfTheWindow(out);
}

void ExportFactors(const std::string& path, std::ostream& out) {
    WriteFactorsText(out, ReadAllFactors(path), path);
}

void ImportFactors(const std::string& path, bool makeDirectory, const std::string& input,
                   std::istream& standardInput, std::ostream& out, std::ostream& err) {
    const pricing::MultiplierTable table =
        BeforeWriting(path, [&] { return ReadInput(input, standardInput); });
    ReplaceSettingsFile(path, table, makeDirectory);
    out << Escaped(path) << ": the factors from "
        << (input == "-" ? "standard input" : Escaped(input)) << " written\n";
    RemindOfTheWindow(out);
    out.flush();
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        WarnAbout(k, pricing::MultiplierEntry(table, k), err);
    }
}

} // namespace settings_tool
