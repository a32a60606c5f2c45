// The factors as a user names, writes and reads them: names, decimal values, what stands
// out, the quoting of user text in messages, and the "NAME = VALUE" text of export and import.
#include "pricing/multiplier_names.h"
#include "tools/settings_tool.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace settings_tool {

// A line break comes out as \x0A. The backslash is escaped too, as \x5C, so one typed by the user
// cannot be taken for the start of an escape.
std::string Quoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
        // below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 on pass: they are UTF-8 in any text a user writes, and a terminal
        // shows a stray one as a replacement character, never as a control.
        if (byte < 0x20 || byte == 0x7F || c == '\\') {
            // Backslash, x, two hex digits and the ending null: five characters, as byte is at
            // most 0xFF.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "'";
}

// The result points into the caller's characters and is valid only as long as they are. Text of
// nothing but blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // A first non-blank means that there is a last one: in " a b " they stand at 1 and 3, which
    // gives a length of 3.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

namespace {

// Folds A to Z only, whatever the locale; the bytes of UTF-8 letters pass unchanged.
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

// The number returned is used as the index for MultiplierEntry, so MultiplierNames has to keep the
// order of the table's entries.
int FactorByName(std::string_view name) {
    std::vector<int> matches;
    // Looks at the whole table even after a match, since a second match is what makes a name
    // ambiguous.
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
    // The message offers the positions with their groups, because a position is what tells equal
    // list texts apart.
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

// from_chars skips no blanks, so callers trim first. It stops at the first character it cannot
// use; comparing its stop with end refuses "3,46" instead of taking it as 3.
double ParseFactorValue(std::string_view text) {
    // Messages quote the text as given, plus sign included.
    const std::string_view given = text;
    // from_chars takes a minus sign only; a plus sign before a digit is as good.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // Needs its own test ahead of the next one, which would call "1e999" no decimal number.
    // Requiring ptr == end leaves "1e999x" to that next test.
    if (result.ec == std::errc::result_out_of_range && result.ptr == end) {
        throw Refusal(Quoted(given) + " is out of range: a factor's size lies between about " +
                      "5e-324 and 1.8e308");
    }
    // from_chars reads "inf" and "nan" without an error, so isfinite has to turn them down.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        throw Refusal(Quoted(given) + " is not a decimal number (such as 3.46)");
    }
    return value;
}

std::string FactorText(const double& value) {
    // The longest shortest form, such as -2.2250738585072014e-308, has 24 characters, so the
    // buffer cannot run out. to_chars adds no ending null, hence the string made from two
    // pointers.
    char text[32];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The first test that fits decides the mark: negative infinity counts as infinite, -0.0 as zero
// and -5e-324 as subnormal, before the sign is looked at.
std::string FactorMark(const double& value) {
    if (std::isnan(value)) {
        return "not a number: never gives a bid";
    }
    if (std::isinf(value)) {
        return "infinite: never gives a bid";
    }
    if (value == 0.0) {
        return "zero: every bid is 0";
    }
    if (std::fpclassify(value) == FP_SUBNORMAL) {
        return "subnormal: every bid is 0";
    }
    if (value < 0.0) {
        return "negative: bids turn negative";
    }
    return {};
}

namespace {

// The list text where it names this factor alone, else the position.
std::string ExportName(int k) {
    const char* text = pricing::MultiplierNames[k].listText;
    for (int other = 0; other < pricing::MultiplierCount; ++other) {
        // Compares characters, as equal texts may sit at different addresses. "none" has a twin in
        // the other list, so it goes out as a position such as reason.3.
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
    // Null until the first entry, which therefore opens a heading. Another follows wherever the
    // group text changes, so the entries of a group have to be adjacent in the table to share one
    // heading.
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
        // A position says little to a reader, so the list text follows as a comment. A zero factor
        // at reason.3 gives "reason.3 = 0  # none; zero: every bid is 0".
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

// Notes a problem and goes on with the next line, so one run reports them all. The table is
// returned only if there were none, which means that each factor was given and its value read.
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
        // A view into line, which the next getline overwrites; what outlasts this pass is copied
        // into strings.
        std::string_view text = line;
        if (lineNumber == 1 && text.substr(0, 3) == "\xEF\xBB\xBF") {
            text.remove_prefix(3); // a byte order mark some editors put first
        }
        // The comment goes first, so an equals sign inside it does not count. Trimming also takes
        // the carriage return off lines that end in CR LF.
        text = Trimmed(text.substr(0, text.find('#')));
        if (text.empty()) {
            continue;
        }
        // Set for any line with content, even one refused below, so "holds no factors" is kept for
        // texts of blanks and comments alone.
        anyFactor = true;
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
            // No factor is marked as given here, so a misspelt name is reported on its line and
            // its factor again as missing at the end.
            continue;
        }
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
    // getline ends the loop at the end of the text and on a read error alike. After an error,
    // factors on unread lines would wrongly be reported as missing.
    if (in.bad()) {
        throw Refusal(source + ": cannot read: " + std::strerror(errno));
    }
    if (!anyFactor) {
        problems.push_back(source + ": holds no factors (NAME = VALUE, one a line)");
    } else {
        std::string missing;
        for (int k = 0; k < pricing::MultiplierCount; ++k) {
            if (givenOnLine[k] == 0) {
                missing += (missing.empty() ? "" : ", ") + FactorLabel(k);
            }
        }
        if (!missing.empty()) {
            // lineNumber is now the last line read, so the message points to where the text ended.
            problem(lineNumber, "the text ends without " + missing);
        }
    }
    if (!problems.empty()) {
        throw Refusal(problems);
    }
    return table;
}

} // namespace settings_tool
