/*
 * Matches a user's text against the shared name table and turns an entry's number back into a
 * label for messages. A lookup compares the text with the list text and the position of each
 * entry, ASCII case aside, and gives the entry's number; no match, or more than one, ends in
 * Refusal.
 */
#include "tools/factor_names.h"
#include "pricing/multiplier_names.h"
#include "tools/quoted_text.h"
#include "tools/tool_errors.h"

#include <vector>

namespace settings_tool {

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

int FactorByName(std::string_view name) {
    std::vector<int> matches;
    // Runs on after a match: "none" has to be found in both lists to be refused as ambiguous. An
    // entry that fits by both of its texts still counts once.
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        const pricing::MultiplierName& entry = pricing::MultiplierNames[k];
        if (SameIgnoringCase(name, entry.listText) || SameIgnoringCase(name, entry.position)) {
            matches.push_back(k);
        }
    }
    if (matches.empty()) {
        throw Refusal("no factor is called " + Quoted(name) +
                      " (the names are listed by 'bidquill-settings --help')");
    }
    if (matches.size() > 1) {
        std::string message = Quoted(name) + " is in both lists: write";
        for (std::size_t i = 0; i < matches.size(); ++i) {
            const pricing::MultiplierName& entry = pricing::MultiplierNames[matches[i]];
            message += (i == 0 ? " " : " or ");
            message += std::string(entry.position) + " (" + entry.group + ")";
        }
        throw Refusal(message);
    }
    return matches.front();
}

std::string FactorLabel(int k) {
    const pricing::MultiplierName& entry = pricing::MultiplierNames[k];
    return std::string(entry.listText) + " (" + entry.position + ")";
}

} // namespace settings_tool
