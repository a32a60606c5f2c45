// set: change some factors, keep the others, in one replacement of the file.
#include "pricing/multipliers.h"
#include "tools/commands.h"
#include "tools/factor_names.h"
#include "tools/factor_value.h"
#include "tools/quoted_text.h"
#include "tools/settings_reading.h"
#include "tools/settings_replacement.h"
#include "tools/tool_errors.h"
#include "tools/trimmed.h"

#include <array>
#include <string_view>

namespace settings_tool {

namespace {

// One assignment as read: the entry's index in file order, as FactorByName gives it, and the new
// value.
struct Change {
    int entry;
    double value;
};

// Every assignment read, or Refusal with one message for each that cannot be.
std::vector<Change> ReadAssignments(const std::vector<std::string>& assignments) {
    std::vector<Change> changes;
    std::vector<std::string> problems;
    // Kept by entry, not by the text typed, so "indispensable=1" and "status.0=2" count as the
    // same factor given twice.
    std::array<bool, pricing::MultiplierCount> given{};
    for (const std::string& assignment : assignments) {
        // The first equals sign divides name and value; a second one would end up in the value and
        // be refused there.
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) {
            problems.push_back(Quoted(assignment) + " is not NAME=VALUE");
            continue;
        }
        const std::string_view text = assignment;
        int k = 0;
        try {
            k = FactorByName(Trimmed(text.substr(0, equals)));
        } catch (const Refusal& refusal) {
            problems.push_back(refusal.what());
            continue;
        }
        if (given[k]) {
            problems.push_back(FactorLabel(k) + " is given twice");
            continue;
        }
        // Set before the value is read, so a second assignment is reported as a repeat even where
        // the first one's value was refused.
        given[k] = true;
        try {
            changes.push_back({k, ParseFactorValue(Trimmed(text.substr(equals + 1)))});
        } catch (const Refusal& refusal) {
            problems.push_back(FactorLabel(k) + ": " + refusal.what());
        }
    }
    if (!problems.empty()) {
        throw Refusal(problems);
    }
    return changes;
}

} // namespace

// Reads the assignments first, then the file, and writes last, so a mistake in either reading is
// raised before ReplaceSettingsFile is reached.
void SetFactors(const std::string& path, const std::vector<std::string>& assignments,
                std::ostream& out) {
    std::vector<Change> changes;
    try {
        changes = ReadAssignments(assignments);
    } catch (const Refusal& refusal) {
        std::vector<std::string> messages = refusal.messages();
        messages.push_back(path + ": nothing written");
        throw Refusal(messages);
    }
    pricing::MultiplierTable before;
    try {
        // The replacement writes a whole table, so the factors not named have to come from the
        // file; a partial reading would not do.
        before = ReadAllFactors(path);
    } catch (const Refusal& refusal) {
        std::vector<std::string> messages = refusal.messages();
        messages.push_back(path + ": nothing written; set keeps the other factors, so it needs " +
                           "all nine: 'reset' writes the defaults, 'import' factors of your own");
        throw Refusal(messages);
    }
    // A copy, so that before still holds the old values for the report at the end.
    pricing::MultiplierTable after = before;
    for (const Change& change : changes) {
        pricing::MultiplierEntry(after, change.entry) = change.value;
    }
    // The file has just been read, so its directory exists and none needs to be made.
    ReplaceSettingsFile(path, after, false);
    // Reported only after the replacement has returned. A factor changed from 1 to 2.5 ends its
    // line with "1 -> 2.5", in the order of the assignments.
    for (const Change& change : changes) {
        out << path << ": " << FactorLabel(change.entry) << " "
            << FactorText(pricing::MultiplierEntry(before, change.entry)) << " -> "
            << FactorText(pricing::MultiplierEntry(after, change.entry)) << "\n";
    }
}

} // namespace settings_tool
