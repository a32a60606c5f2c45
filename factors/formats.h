// Every message of the factors, named and written once: the command prints them in English, the
// factors window shows them in the program's language (context "FactorNotes" of the .ts
// files), and the tests name them. No Qt here (pricing/translatable.h).
#pragma once

#include "pricing/translatable.h"

namespace factors {

// A message's English format: %1 to %9 for the texts that fill it; in a counted one, %n for
// the count, which decides the words, and one for English's form of a count of 1.
struct Format {
    constexpr Format(const char* text = nullptr, const char* one = nullptr)
        : text(text), one(one) {}
    const char* text;
    const char* one;
};

// The context of the formats in the .ts files.
inline constexpr char FormatContext[] = "FactorNotes";

namespace format {

// Joins: a message after the place it is about, a value's refusal after its factor, a
// reason after its message, a part after the message it adds to.
inline constexpr Format Where = QT_TRANSLATE_NOOP("FactorNotes", "%1: %2");
inline constexpr Format Reason = QT_TRANSLATE_NOOP("FactorNotes", "%1 (%2)");
inline constexpr Format AndThen = QT_TRANSLATE_NOOP("FactorNotes", "%1; %2");
// A quotation of user text cut short: its start, in quotes, and the whole text's length.
inline constexpr Format Cut =
    Format(QT_TRANSLATE_N_NOOP("FactorNotes", "%1... (%n bytes)"), "%1... (%n byte)");

// What stands out in a factor.
inline constexpr Format NotANumber =
    QT_TRANSLATE_NOOP("FactorNotes", "not a number: never gives a bid");
inline constexpr Format Infinite = QT_TRANSLATE_NOOP("FactorNotes", "infinite: never gives a bid");
inline constexpr Format Zero = QT_TRANSLATE_NOOP("FactorNotes", "zero: every bid is 0");
inline constexpr Format Subnormal = QT_TRANSLATE_NOOP("FactorNotes", "subnormal: every bid is 0");
inline constexpr Format TooLarge =
    QT_TRANSLATE_NOOP("FactorNotes", "too large: no bid for a value of 1000 or more");
inline constexpr Format Negative = QT_TRANSLATE_NOOP("FactorNotes", "negative: bids turn negative");

// A value or a text refused.
inline constexpr Format NotADecimal =
    QT_TRANSLATE_NOOP("FactorNotes", "%1 is not a decimal number (such as 3.46)");
inline constexpr Format OutOfRange = QT_TRANSLATE_NOOP(
    "FactorNotes", "%1 is out of range: a factor's size lies between about 5e-324 and 1.8e308");
inline constexpr Format DidYouMean =
    QT_TRANSLATE_NOOP("FactorNotes", "no factor is called %1; did you mean %2?");
inline constexpr Format NoSuchFactor = QT_TRANSLATE_NOOP(
    "FactorNotes", "no factor is called %1 (the names are listed by 'bidquill-settings --help')");
inline constexpr Format InBothLists =
    QT_TRANSLATE_NOOP("FactorNotes", "%1 is in both lists: write %2 or %3");
inline constexpr Format NotNameValue = QT_TRANSLATE_NOOP("FactorNotes", "%1 is not NAME = VALUE");
inline constexpr Format GivenAgain =
    QT_TRANSLATE_NOOP("FactorNotes", "%1 is given again, first on line %2");
inline constexpr Format EndsWithout = QT_TRANSLATE_NOOP("FactorNotes", "the text ends without %1");
inline constexpr Format NoFactors =
    QT_TRANSLATE_NOOP("FactorNotes", "holds no factors (NAME = VALUE, one a line)");
inline constexpr Format CannotRead = QT_TRANSLATE_NOOP("FactorNotes", "cannot read: %1");
inline constexpr Format TooLong =
    Format(QT_TRANSLATE_N_NOOP("FactorNotes", "longer than %n bytes: not a text of factors"),
           "longer than %n byte: not a text of factors");
inline constexpr Format MoreProblems =
    Format(QT_TRANSLATE_N_NOOP("FactorNotes", "and %n more problems, not shown"),
           "and %n more problem, not shown");

// The settings file.
inline constexpr Format ProgramNotFound =
    QT_TRANSLATE_NOOP("FactorNotes", "cannot find where the program is: error %1");
inline constexpr Format NoAppData = QT_TRANSLATE_NOOP(
    "FactorNotes", "no settings folder to find the settings file in: APPDATA is not set");
inline constexpr Format NoHome =
    QT_TRANSLATE_NOOP("FactorNotes", "no home directory to find the settings file in: set HOME (or "
                                     "XDG_DATA_HOME), or name the file with --file");
inline constexpr Format CannotCreateDirectory =
    QT_TRANSLATE_NOOP("FactorNotes", "cannot create the directory %1: %2");
inline constexpr Format SomeRead =
    QT_TRANSLATE_NOOP("FactorNotes", "%1 of the %2 factors read (%3)");
inline constexpr Format SomeReadRange =
    QT_TRANSLATE_NOOP("FactorNotes", "%1 of the %2 factors read (%3 to %4)");
inline constexpr Format NoneRead = QT_TRANSLATE_NOOP("FactorNotes", "none of the factors read");
// Shown by the window when it opens a file.
inline constexpr Format BytesAfter = Format(
    QT_TRANSLATE_N_NOOP("FactorNotes", "%n bytes after the nine factors, which Bidquill does not "
                                       "read; Save asks before writing over them."),
    "%n byte after the nine factors, which Bidquill does not read; Save asks before writing "
    "over it.");

} // namespace format

} // namespace factors
