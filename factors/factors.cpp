// The factors as a user names, writes and reads them: names, decimal values, what stands
// out, the quoting of user text in messages, and the "NAME = VALUE" text of export and import.
#include "factors/factors.h"
#include "pricing/multiplier_names.h"
#include "pricing/translatable.h"
#include "settings/error_map.h"
#include "settings/record_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace factors {

namespace {

// The length of the UTF-8 sequence at the start of text, or 0 where it is none: a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate, beyond U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < Smallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Unicode's bidirectional controls (the property Bidi_Control): marks, embeddings, overrides
// and isolates, which change the order in which the text around them is shown.
bool IsBidiControl(char32_t codePoint) {
    return codePoint == 0x061C || codePoint == 0x200E || codePoint == 0x200F ||
           (codePoint >= 0x202A && codePoint <= 0x202E) ||
           (codePoint >= 0x2066 && codePoint <= 0x2069);
}

// The backslash is escaped where it is no path's separator: an escaped text reads back one way.
#ifdef _WIN32
constexpr bool EscapesBackslash = false;
#else
constexpr bool EscapesBackslash = true;
#endif

// User text longer than this is cut in messages: a bad line may be a whole file.
constexpr std::size_t LongestQuotedText = 60;

} // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = Utf8SequenceLength(text, codePoint);
        char escaped[16];
        if (length == 0) {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[0]));
            out += escaped;
            text.remove_prefix(1);
            continue;
        }
        if (codePoint < 0x20 || codePoint == 0x7F || (codePoint == '\\' && EscapesBackslash)) {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(codePoint));
            out += escaped;
        } else if ((codePoint >= 0x80 && codePoint <= 0x9F) || IsBidiControl(codePoint)) {
            // C1 controls: U+009B starts a command sequence on many terminals, as ESC [ does.
            // Bidirectional controls: U+202E shows the text after it backwards.
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(codePoint));
            out += escaped;
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

Argument QuotedArgument(std::string_view text) {
    if (text.size() <= LongestQuotedText) {
        return "'" + Escaped(text) + "'";
    }
    // Cut where a character starts, not inside one.
    std::size_t cut = LongestQuotedText;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return Argument(format::Cut, "'" + Escaped(text.substr(0, cut)) + "'", text.size());
}

std::string Quoted(std::string_view text) {
    return QuotedArgument(text).English();
}

std::string Argument::English() const {
    return format.text == nullptr ? text : factors::English(format, {text}, count);
}

std::string Filled(std::string_view format, const std::vector<std::string>& arguments,
                   unsigned long long count) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 'n') {
            text += std::to_string(count);
            ++i;
            continue;
        }
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' &&
            format[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(format[i + 1] - '1');
            if (n < arguments.size()) {
                text += arguments[n];
                ++i;
                continue;
            }
        }
        text += format[i];
    }
    return text;
}

std::string English(const Format& format, const std::vector<std::string>& arguments,
                    unsigned long long count) {
    const char* text = count == 1 && format.one != nullptr ? format.one : format.text;
    return Filled(text == nullptr ? "" : text, arguments, count);
}

namespace {

std::vector<std::string> InEnglish(const std::vector<Argument>& arguments) {
    std::vector<std::string> texts;
    for (const Argument& argument : arguments) {
        texts.push_back(argument.English());
    }
    return texts;
}

} // namespace

std::string Wording::Text() const {
    std::string text;
    if (error) {
        text = IOErrorText(*error);
        if (format.text != nullptr) {
            text = English(format::AndThen, {text, English(format, InEnglish(arguments), count)});
        }
    } else {
        text = English(format, InEnglish(arguments), count);
    }
    if (!label.empty()) {
        text = English(format::Where, {label, text});
    }
    if (!where.empty()) {
        text = English(format::Where, {where, text});
    }
    return text;
}

Refusal::Refusal(std::vector<Wording> wordings)
    : std::runtime_error(wordings.empty() ? std::string() : wordings.front().Text()),
      wordings_(std::move(wordings)) {
    for (const Wording& wording : wordings_) {
        messages_.push_back(wording.Text());
    }
}

Refusal::Refusal(const std::vector<std::string>& messages)
    : Refusal([&] {
          std::vector<Wording> wordings;
          for (const std::string& message : messages) {
              wordings.push_back(Wording{{}, "%1", {message}, {}});
          }
          return wordings;
      }()) {}

void Problems::Add(Wording problem) {
    if (shown_.size() < MostShown) {
        shown_.push_back(std::move(problem));
    } else {
        ++more_;
    }
}

void Problems::RefuseAny() const {
    if (shown_.empty()) {
        return;
    }
    std::vector<Wording> problems = shown_;
    if (more_ > 0) {
        problems.push_back(Wording{{}, format::MoreProblems, {}, {}, more_});
    }
    throw Refusal(problems);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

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

// How many letters must be put in, left out or changed to turn a into b, regardless of case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const bool same = LowerAscii(a[i - 1]) == LowerAscii(b[j - 1]);
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The name a mistyped one most likely meant: the one factor whose list text or position is
// nearest, within two letters; none where none is that near or several are.
std::optional<std::string> LikelyMeant(std::string_view name) {
    constexpr std::size_t Nearest = 2;
    std::size_t best = Nearest + 1;
    std::vector<std::string> names;
    for (const pricing::MultiplierName& entry : pricing::MultiplierNames) {
        for (const char* candidate : {entry.listText, entry.position}) {
            const std::size_t distance = EditDistance(name, candidate);
            if (distance < best) {
                best = distance;
                names.clear();
            }
            if (distance == best &&
                std::find(names.begin(), names.end(), candidate) == names.end()) {
                names.emplace_back(candidate);
            }
        }
    }
    // "none" is in both lists: no one factor is meant.
    if (names.size() != 1 || names.front() == "none") {
        return std::nullopt;
    }
    return names.front();
}

} // namespace

int FactorByName(std::string_view name) {
    std::vector<int> matches;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        const pricing::MultiplierName& entry = pricing::MultiplierNames[k];
        if (SameIgnoringCase(name, entry.listText) || SameIgnoringCase(name, entry.position)) {
            matches.push_back(k);
        }
    }
    if (matches.empty()) {
        if (const std::optional<std::string> meant = LikelyMeant(name)) {
            throw Refusal(Wording{
                {}, format::DidYouMean, {QuotedArgument(name), QuotedArgument(*meant)}, {}});
        }
        throw Refusal(Wording{{}, format::NoSuchFactor, {QuotedArgument(name)}, {}});
    }
    if (matches.size() > 1) {
        // Only "none" stands in both lists.
        std::vector<Argument> arguments{QuotedArgument(name)};
        for (const int k : matches) {
            const pricing::MultiplierName& entry = pricing::MultiplierNames[k];
            arguments.push_back(std::string(entry.position) + " (" + entry.group + ")");
        }
        throw Refusal(Wording{{}, format::InBothLists, arguments, {}});
    }
    return matches.front();
}

std::string FactorLabel(int k) {
    const pricing::MultiplierName& entry = pricing::MultiplierNames[k];
    return std::string(entry.listText) + " (" + entry.position + ")";
}

double ParseFactorValue(std::string_view text) {
    const std::string_view given = text;
    // from_chars takes a minus sign only; a plus sign before a digit is as good.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec == std::errc::result_out_of_range && result.ptr == end) {
        throw Refusal(Wording{{}, format::OutOfRange, {QuotedArgument(given)}, {}});
    }
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        throw Refusal(Wording{{}, format::NotADecimal, {QuotedArgument(given)}, {}});
    }
    return value;
}

std::string FactorText(const double& value) {
    char text[32];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// A value that many players have (in thousands), by which a factor is judged too large.
constexpr double OrdinaryValue = 1000;

std::optional<Format> FactorMarkFormat(const double& value) {
    if (std::isnan(value)) {
        return format::NotANumber;
    }
    if (std::isinf(value)) {
        return format::Infinite;
    }
    if (value == 0.0) {
        return format::Zero;
    }
    if (std::fpclassify(value) == FP_SUBNORMAL) {
        return format::Subnormal;
    }
    // A player's value is a few hundred (thousands) as a rule: a factor that turns 1000 into
    // more than a bid can hold (a 32-bit integer) gives no bid for ordinary values at all.
    if (std::fabs(value) * OrdinaryValue > std::numeric_limits<std::int32_t>::max()) {
        return format::TooLarge;
    }
    if (value < 0.0) {
        return format::Negative;
    }
    return std::nullopt;
}

std::string FactorMark(const double& value) {
    const std::optional<Format> mark = FactorMarkFormat(value);
    return mark ? English(*mark, {}) : std::string();
}

namespace {

// The list text where it names this factor alone, else the position.
std::string ExportName(int k) {
    const char* text = pricing::MultiplierNames[k].listText;
    for (int other = 0; other < pricing::MultiplierCount; ++other) {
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
    out << "# Bidquill's factors, from '" << Escaped(source) << "'\n"
        << "# NAME = VALUE, one a line; 'bidquill-settings import' reads this back.\n";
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
    const std::string shownSource = Escaped(source);
    Problems problems;
    const auto problem = [&](int line, Wording wording) {
        wording.where = shownSource + ":" + std::to_string(line);
        problems.Add(std::move(wording));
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
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) {
            problem(lineNumber, Wording{{}, format::NotNameValue, {QuotedArgument(text)}, {}});
            continue;
        }
        const std::string_view name = Trimmed(text.substr(0, equals));
        const std::string_view valueText = Trimmed(text.substr(equals + 1));
        int k = 0;
        try {
            k = FactorByName(name);
        } catch (const Refusal& refusal) {
            problem(lineNumber, refusal.wordings().front());
            continue;
        }
        if (givenOnLine[k] != 0) {
            problem(lineNumber, Wording{{},
                                        format::GivenAgain,
                                        {FactorLabel(k), std::to_string(givenOnLine[k])},
                                        {}});
            continue;
        }
        // Given, even where the value is refused: the file does not also miss it.
        givenOnLine[k] = lineNumber;
        double value = 0.0;
        try {
            value = ParseFactorValue(valueText);
        } catch (const Refusal& refusal) {
            Wording labelled = refusal.wordings().front();
            labelled.label = FactorLabel(k);
            problem(lineNumber, std::move(labelled));
            continue;
        }
        pricing::MultiplierEntry(table, k) = value;
    }
    if (in.bad()) {
        throw Refusal(Wording{shownSource, format::CannotRead, {std::strerror(errno)}, {}});
    }
    if (!anyFactor) {
        problems.Add(Wording{shownSource, format::NoFactors, {}, {}});
    } else {
        std::string missing;
        for (int k = 0; k < pricing::MultiplierCount; ++k) {
            if (givenOnLine[k] == 0) {
                missing += (missing.empty() ? "" : ", ") + FactorLabel(k);
            }
        }
        if (!missing.empty()) {
            problem(lineNumber, Wording{{}, format::EndsWithout, {missing}, {}});
        }
    }
    problems.RefuseAny();
    return table;
}

std::string IOErrorText(const settings::IOError& error) {
    const std::string& reason = error.reason();
    return reason.empty() ? std::string(error.what())
                          : English(format::Reason, {error.what(), Escaped(reason)});
}

namespace {

// An input to import: a few lines. More than this is some other file (or /dev/zero),
// refused before it fills the memory.
constexpr std::size_t LongestText = 1 << 20;

// The I/O error of an errno value. The settings layer's map takes the system's own error
// numbers, which on Windows are not errno's: the ones a file that cannot be opened or read
// gives there are turned into the system's first.
settings::IOError IOErrorFromErrno(int error) {
#ifdef _WIN32
    switch (error) {
    case ENOENT:
        return settings::IOErrorFromSystemError(ERROR_FILE_NOT_FOUND);
    case EACCES:
        return settings::IOErrorFromSystemError(ERROR_ACCESS_DENIED);
    case EMFILE:
        return settings::IOErrorFromSystemError(ERROR_TOO_MANY_OPEN_FILES);
    default:
        return settings::IOError(error, settings::NumberedIOErrorMessage(error));
    }
#else
    return settings::IOErrorFromSystemError(static_cast<unsigned long>(error));
#endif
}

// A text that cannot be opened or read says so as the settings file would: one wording for
// one failure, whichever file it is.
[[noreturn]] void RefuseUnreadable(const std::string& source, int error) {
    const settings::IOError failure = IOErrorFromErrno(error);
    throw Refusal(Wording{Escaped(source), {}, {}, failure});
}

std::string ReadText(std::istream& in, const std::string& source) {
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > LongestText) {
            throw Refusal(Wording{Escaped(source), format::TooLong, {}, {}, LongestText});
        }
    }
    if (in.bad()) {
        RefuseUnreadable(source, errno);
    }
    return text;
}

} // namespace

namespace {

// Windows opens no folder and says only "access denied": worded as on Linux, where the
// reading of a folder fails with its own reason.
void RefuseFolder(const std::string& input) {
    const std::filesystem::path path(std::u8string(input.begin(), input.end()));
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        const settings::IOError folder = settings::IOError(settings::AccessDeniedCode)
                                             .Because(QT_TRANSLATE_NOOP("Reasons", "a folder"));
        throw Refusal(Wording{Escaped(input), {}, {}, folder});
    }
}

} // namespace

pricing::MultiplierTable ReadFactorsInput(const std::string& input, std::istream& standardInput) {
    const std::string source = input == "-" ? "standard input" : input;
    std::string text;
    if (input == "-") {
        text = ReadText(standardInput, source);
    } else {
        RefuseFolder(input);
        // A pipe is read as a shell hands it over (import <(...)), waiting for its writer.
        std::ifstream file(std::filesystem::path(std::u8string(input.begin(), input.end())),
                           std::ios::binary);
        if (!file.is_open()) {
            RefuseUnreadable(input, errno);
        }
        text = ReadText(file, source);
    }
    return ReadFactorsString(text, source);
}

pricing::MultiplierTable ReadFactorsFile(const std::string& path) {
    RefuseFolder(path);
    std::string text;
    // Opened without waiting, whatever is there (a FIFO with no writer, a device), and
    // refused unless it is a regular file, in the settings file's words.
    try {
        settings::RecordFile file = settings::RecordFile::OpenForReading(path);
        const std::uint64_t size = file.Size();
        if (size > LongestText) {
            throw Refusal(Wording{Escaped(path), format::TooLong, {}, {}, LongestText});
        }
        text.resize(static_cast<std::size_t>(size));
        file.ReadRecord(text.data(), text.size());
        file.Close();
    } catch (const settings::IOError& error) {
        throw Refusal(Wording{Escaped(path), {}, {}, error});
    }
    return ReadFactorsString(text, path);
}

pricing::MultiplierTable ReadFactorsString(std::string_view text, const std::string& source) {
    if (text.size() > LongestText) {
        throw Refusal(Wording{Escaped(source), format::TooLong, {}, {}, LongestText});
    }
    std::istringstream lines{std::string(text)};
    // A stream takes an exception from within (a std::bad_alloc from a long line) for a
    // failure to read, unless told to let it through: it is no reading error of the input.
    lines.exceptions(std::ios::badbit);
    return ReadFactorsText(lines, source);
}

} // namespace factors
