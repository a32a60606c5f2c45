// show: the nine factors, one a line, with their names and what stands out.
#include "settings/little_endian.h"
#include "pricing/multiplier_names.h"
#include "tools/commands.h"
#include "tools/factor_value.h"
#include "tools/settings_reading.h"
#include "tools/tool_errors.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace settings_tool {

namespace {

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

// One factor's cells as text, kept until all rows are known because the column widths depend on
// the longest of them.
struct Row {
    std::string value;
    std::string bytes;
    std::string mark;
};

} // namespace

// Fills all rows first to learn the widths, then prints them. After a partial read the whole table
// is still printed and the failure raised only at the end, so the user sees both the factors and
// the reason.
void ShowFactors(const std::string& path, bool raw, std::ostream& out) {
    const FactorsRead read = ReadFactors(path);
    // With no entry read the table would hold nothing but dashes, so this refuses before printing
    // the heading.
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
        } else {
            // A dash and not the 0.0 the table holds, so that an unread factor is not mistaken for
            // a stored zero.
            row.value = "-";
            row.bytes = "-";
            row.mark = "not read: the window takes 0";
        }
        textWidth = std::max(textWidth, std::string(pricing::MultiplierNames[k].listText).size());
        valueWidth = std::max(valueWidth, row.value.size());
    }
    const std::size_t groupWidth = std::max(std::string(pricing::StatusGroupName).size(),
                                            std::string(pricing::ReasonGroupName).size());
    // Two digits a byte and a blank between neighbours: four bytes, for example, would take 4 * 3
    // - 1 = 11 characters.
    const std::size_t bytesWidth = pricing::RecordSize * 3 - 1;
    out << "Factors in " << path << ":\n";
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        const pricing::MultiplierName& name = pricing::MultiplierNames[k];
        const Row& row = rows[k];
        std::ostringstream line;
        // std::left stays in force, but setw holds for the next item only and so stands before
        // each cell. A text longer than its width is not cut; it pushes the rest of the line to
        // the right.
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
        // Padding leaves blanks at the end when no mark follows. On a line of blanks alone
        // find_last_not_of gives npos, and npos + 1 wraps to 0, which erases everything.
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << "\n";
    }
    if (read.error) {
        throw Refusal(ReadFailure(path, read));
    }
}

} // namespace settings_tool
