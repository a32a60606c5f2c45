/*
 * Writes the nine factors as "NAME = VALUE" lines and reads such a text back into a table. Both
 * directions walk the same name table: the writer picks for each entry a name that fits it alone,
 * and the reader looks that name up to find the entry. The writer's headings and remarks follow a
 * "#", which the reader cuts off. The reader gathers problems over the whole text and raises them
 * together, so a table comes back only when complete.
 */
#include "tools/factors_text.h"
#include "pricing/multiplier_names.h"
#include "tools/factor_names.h"
#include "tools/factor_value.h"
#include "tools/quoted_text.h"
#include "tools/tool_errors.h"
#include "tools/trimmed.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace settings_tool {

namespace {

// The list text where it names this factor alone, else the position.
std::string ExportName(int k) {
    const char* text = pricing::MultiplierNames[k].listText;
    for (int other = 0; other < pricing::MultiplierCount; ++other) {
        // An exact comparison of the characters; one twin elsewhere in the table is enough to fall
        // back on the position.
        if (other != k && std::strcmp(pricing::MultiplierNames[other].listText, text) == 0) {
            return pricing::MultiplierNames[k].position;
        }
    }
    return text;
}

} // namespace

void WriteFactorsText(std::ostream& out, const pricing::MultiplierTable& table,
                      const std::string& source) {
    // Quoted: a line break in the name would end the comment.
    out << "# Bidquill's factors, from " << Quoted(source) << "\n"
        << "# NAME = VALUE, one a line; 'bidquill-settings import' reads this back.\n";
    // Starts as null so that the first entry gets a heading too. Later headings appear where the
    // group text differs from that of the entry before.
    const char* group = nullptr;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        const pricing::MultiplierName& name = pricing::MultiplierNames[k];
        if (group == nullptr || std::strcmp(group, name.group) != 0) {
            group = name.group;
            out << "\n# " << group << "\n";
        }
        const double& value = pricing::MultiplierEntry(table, k);
        const std::string exportName = ExportName(k);
        out << exportName << " = " << FactorText(value);
        std::string comment;
        // True when the position was written; the list text then goes into the comment. With a
        // mark as well, the two are joined by "; ", as in "# none; zero: every bid is 0".
        if (exportName != name.listText) {
            comment = name.listText;
        }
        if (const std::string mark = FactorMark(value); !mark.empty()) {
            comment += (comment.empty() ? "" : "; ") + mark;
        }
        if (!comment.empty()) {
            out << "  # " << comment;
        }
        out << "\n";
    }
}

pricing::MultiplierTable ReadFactorsText(std::istream& in, const std::string& source) {
    pricing::MultiplierTable table{};
    std::array<int, pricing::MultiplierCount> givenOnLine{}; // 0: not given yet
    std::vector<std::string> problems;
    const auto problem = [&](int line, const std::string& message) {
        problems.push_back(source + ":" + std::to_string(line) + ": " + message);
    };

    int lineNumber = 0;
    bool anyFactor = false;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::string_view text = line;
        if (lineNumber == 1 && text.substr(0, 3) == "\xEF\xBB\xBF") {
            text.remove_prefix(3); // a byte order mark some editors put first
        }
        text = Trimmed(text.substr(0, text.find('#')));
        if (text.empty()) {
            continue;
        }
        anyFactor = true;
        // Splits at the first equals sign: "status.0 = 1 = 2" leaves "1 = 2" as the value, which
        // ParseFactorValue refuses.
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) {
            problem(lineNumber, Quoted(text) + " is not NAME = VALUE");
            continue;
        }
        const std::string_view name = Trimmed(text.substr(0, equals));
        const std::string_view valueText = Trimmed(text.substr(equals + 1));
        int k = 0;
        try {
            k = FactorByName(name);
        } catch (const Refusal& refusal) {
            problem(lineNumber, refusal.what());
            continue;
        }
        // Compares by entry, so a factor given once by list text and once by position is caught.
        // The first line keeps its value, and the message names it.
        if (givenOnLine[k] != 0) {
            problem(lineNumber, FactorLabel(k) + " is given again, first on line " +
                                    std::to_string(givenOnLine[k]));
            continue;
        }
        // Given, even where the value is refused: the file does not also miss it.
        givenOnLine[k] = lineNumber;
        double value = 0.0;
        try {
            value = ParseFactorValue(valueText);
        } catch (const Refusal& refusal) {
            problem(lineNumber, FactorLabel(k) + ": " + refusal.what());
            continue;
        }
        pricing::MultiplierEntry(table, k) = value;
    }
    // A failed read ends the loop just as the end of the text does. It is raised alone, dropping
    // the problems so far, since the rest of the text is unknown.
    if (in.bad()) {
        throw Refusal(source + ": cannot read: " + std::strerror(errno));
    }
    if (!anyFactor) {
        problems.push_back(source + ": holds no factors (NAME = VALUE, one a line)");
    } else {
        // Gathers the missing factors into one message, under the number of the last line read.
        std::string missing;
        for (int k = 0; k < pricing::MultiplierCount; ++k) {
            if (givenOnLine[k] == 0) {
                missing += (missing.empty() ? "" : ", ") + FactorLabel(k);
            }
        }
        if (!missing.empty()) {
            problem(lineNumber, "the text ends without " + missing);
        }
    }
    if (!problems.empty()) {
        throw Refusal(problems);
    }
    return table;
}

} // namespace settings_tool
