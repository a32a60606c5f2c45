// The nine factors as players name, write and read them, shared by bidquill-settings and the
// factors window: names, decimal values, the rule on what stands out, the quoting of user
// text in messages, and the "NAME = VALUE" text of export and import.
#pragma once

#include "factors/formats.h"
#include "pricing/multipliers.h"
#include "settings/io_error.h"

#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace factors {

// A text that fills a message's format: plain (a factor name, a number), or a format filled
// in turn, so that a translation words it too: a quotation cut short names the text's whole
// length.
struct Argument {
    Argument(std::string text) : text(std::move(text)) {}
    Argument(const char* text) : text(text) {}
    Argument(Format format, std::string text, unsigned long long count)
        : text(std::move(text)), format(format), count(count) {}

    std::string text; // the whole argument, or its format's %1
    Format format;    // none for a plain text
    unsigned long long count = 0;

    // The argument in English.
    std::string English() const;
};

// A message as a translation can word it again: a named format (formats.h) and the texts that
// fill it (factor names, quoted user text, numbers), after where it is about (a file, or
// "file:LINE") and the factor it is about, which no translation changes. A file that could not
// be read keeps its error, so that a window can word the error and its reason too; a format
// beside an error adds to it.
struct Wording {
    Wording(std::string where = {}, Format format = {}, std::vector<Argument> arguments = {},
            std::optional<settings::IOError> error = {}, unsigned long long count = 0)
        : where(std::move(where)), format(format), arguments(std::move(arguments)),
          error(std::move(error)), count(count) {}

    std::string where;
    Format format;
    std::vector<Argument> arguments;
    std::optional<settings::IOError> error;
    unsigned long long count = 0; // for a format with %n
    std::string label;            // the factor a value was given for

    // The message in English: "where: label: " and the format filled.
    std::string Text() const;
};

// format with each %N (1 to 9) replaced by arguments[N-1], in one pass, so that an argument's
// own "%2" stays as it is; a %N with no argument stays too; %n is count.
std::string Filled(std::string_view format, const std::vector<std::string>& arguments,
                   unsigned long long count = 0);

// The format in English, filled: its form for a count of 1 where it has one.
std::string English(const Format& format, const std::vector<std::string>& arguments,
                    unsigned long long count = 0);

// The input or the file was refused. Holds one message a line, each naming what it is about.
class Refusal : public std::runtime_error {
  public:
    explicit Refusal(std::vector<Wording> wordings);
    explicit Refusal(Wording wording) : Refusal(std::vector<Wording>{std::move(wording)}) {}
    // A message no translation words again.
    explicit Refusal(const std::string& message) : Refusal(Wording{{}, "%1", {message}, {}}) {}
    explicit Refusal(const std::vector<std::string>& messages);
    // The messages in English, one a line.
    const std::vector<std::string>& messages() const { return messages_; }
    const std::vector<Wording>& wordings() const { return wordings_; }

  private:
    std::vector<Wording> wordings_;
    std::vector<std::string> messages_;
};

// The problems found in an input, refused together once it is all read: the first MostShown
// in full, then how many more there were, so that a long bad input cannot flood the terminal.
class Problems {
  public:
    static constexpr std::size_t MostShown = 20;
    void Add(Wording problem);
    void Add(const std::string& message) { Add(Wording{{}, "%1", {message}, {}}); }
    // Raises Refusal with the problems kept, if there are any.
    void RefuseAny() const;

  private:
    std::vector<Wording> shown_;
    std::size_t more_ = 0;
};

// Text as a message shows it, so that neither a file name nor an input line can drive the
// terminal: C0 controls, DEL, the backslash (but on Windows, where it separates folders) and
// bytes that are no UTF-8 as \xNN, the C1 controls U+0080 to U+009F and the bidirectional
// controls (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) as \u0080, \u202E.
// Every path and input text printed goes through it; the launcher, packaging/bidquill-launch,
// escapes its messages the same way.
std::string Escaped(std::string_view text);

// User text for a message: 'text' escaped between single quotes, and cut after 60 bytes,
// with the whole length, where it is longer (format::Cut).
Argument QuotedArgument(std::string_view text);

// QuotedArgument in English.
std::string Quoted(std::string_view text);

// Text without the blanks around it.
std::string_view Trimmed(std::string_view text);

// Entry k in file order for the name a user gives: its list text in any case
// ("indispensable") or its position ("status.0"). Raises Refusal saying why the name fits
// no factor or more than one ("none" stands in both lists).
int FactorByName(std::string_view name);

// "Indispensable (status.0)", "none (reason.3)": a factor as messages name it.
std::string FactorLabel(int k);

// The binary64 nearest to a decimal number such as "3.46", "-1", "2.5e3" (so "3.46" gives
// the same bits as the default). Raises Refusal for anything else, infinities and "nan"
// included, and for a number beyond the range of binary64.
double ParseFactorValue(std::string_view text);

// The shortest decimal that reads back to the same value: "3.46", "1", "5e-324", "nan".
std::string FactorText(const double& value);

// None for a factor that gives ordinary bids; else why it stands out: one that can never
// give a bid (not a number, infinite), or a zero, subnormal or negative one.
std::optional<Format> FactorMarkFormat(const double& value);

// FactorMarkFormat in English; empty for none.
std::string FactorMark(const double& value);

// Writes all nine factors, one "NAME = VALUE" a line, each under the name that finds it
// again (its list text, or its position where the text stands in both lists), with a
// comment on factors that stand out. source names where they came from, in the heading.
void WriteFactorsText(std::ostream& out, const pricing::MultiplierTable& table,
                      const std::string& source);

// Reads a text with each of the nine factors exactly once ("#" starts a comment). A line
// that cannot be read, a factor given twice or one missing raises Refusal, one message for
// each, each with "source:LINE:" in front.
pricing::MultiplierTable ReadFactorsText(std::istream& in, const std::string& source);

// An I/O error's message with why where the file layer knows: "File access denied (a folder)",
// in English.
std::string IOErrorText(const settings::IOError& error);

// The text of factors in the file at path, as import reads it: at most a mebibyte (more is
// some other file), read whole before any of it is taken; "-" reads standardInput. A file
// that cannot be read is refused in the settings file's wording.
pricing::MultiplierTable ReadFactorsInput(const std::string& path, std::istream& standardInput);

// The text of factors in the file at path, as ReadFactorsInput reads a file's, but never
// waiting: anything but a regular file (a FIFO, a device, a folder) is refused at once, in the
// settings file's words, so that a window never waits for a FIFO's writer.
pricing::MultiplierTable ReadFactorsFile(const std::string& path);

// A text of factors held in memory (pasted, dropped), read as ReadFactorsInput reads a file's,
// with the same limit; source names it in the messages.
pricing::MultiplierTable ReadFactorsString(std::string_view text, const std::string& source);

} // namespace factors
