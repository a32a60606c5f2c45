/*
 * Reads the settings file into a table and, when that fails, works out how many leading entries
 * were filled before the failure. ReadFactors does so by reading twice into tables prefilled with
 * opposite bits and comparing them. ReadFailure words the result, and ReadAllFactors raises that
 * wording for callers that need the whole table.
 */
#include "tools/settings_reading.h"
#include "pricing/multiplier_names.h"
#include "settings/settings_file.h"
#include "tools/tool_errors.h"

#include <cstdint>
#include <cstring>

namespace settings_tool {

namespace {

// Copies the pattern unconverted, so that all ones, which is a NaN as a double, is stored as it
// stands.
pricing::MultiplierTable TableOfBits(std::uint64_t bits) {
    pricing::MultiplierTable table;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        std::memcpy(&pricing::MultiplierEntry(table, k), &bits, sizeof bits);
    }
    return table;
}

// Compares bytes, not values: with ==, a NaN read from the file would differ from itself and end
// the count too early.
bool SameBits(const double& a, const double& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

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
    // After three entries read, 0 to 2 match, while entry 3 is still all zeros here and all ones
    // in the other table, so the count stops at 3. This needs both readings to see the same file
    // contents.
    while (read.count < pricing::MultiplierCount &&
           SameBits(pricing::MultiplierEntry(read.table, read.count),
                    pricing::MultiplierEntry(other, read.count))) {
        ++read.count;
    }
    return read;
}

std::string ReadFailure(const std::string& path, const FactorsRead& read) {
    std::string message = path + ": " + (read.error ? read.error->what() : "");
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

} // namespace settings_tool
