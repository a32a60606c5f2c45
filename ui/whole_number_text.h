// Reading a spin field's text as a 32-bit signed whole number.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace bidquill {

// What a field's text says as a whole number.
struct WholeNumberReading {
    enum class Kind {
        Number,     // a whole number within 32 bits, in `value`
        OutOfRange, // a whole number beyond 32 bits
        NoNumber,   // anything else, the empty text included
    };
    Kind kind;
    std::int32_t value;
};

// The text without the white space (blanks, tabs, line breaks) and the invisible format
// characters (such as U+200E, U+200F, U+FEFF) before and after it, which pasting brings along.
QStringView TrimmedNumberText(QStringView text);

// Reads the trimmed text: an optional sign, then decimal digits or a hexadecimal number
// introduced by "$", "x" or "0x". Nothing else may stand between or after them.
WholeNumberReading ParseWholeNumber(QStringView text);

// The number a text stands for; empty when it is no number or beyond 32 bits.
std::optional<std::int32_t> ReadWholeNumber(QStringView text);

// The number a text stands for. Raises WholeNumberOutOfRange for a whole number beyond 32 bits
// and InvalidWholeNumber for other text.
std::int32_t CheckedWholeNumber(QStringView text);

// The two errors quote the text as read: trimmed, with what invisible characters are left
// shown and long text cut short (VisibleText); text of nothing but white space and format
// characters is quoted whole, so that the message shows what is there.

// Raised when a field that must hold a whole number holds other text.
class InvalidWholeNumber : public std::runtime_error {
  public:
    explicit InvalidWholeNumber(QStringView text);
    // The text as the message quotes it.
    const QString& Quoted() const { return quoted_; }

  private:
    QString quoted_;
};

// Raised when a field holds a whole number beyond the 32-bit range.
class WholeNumberOutOfRange : public std::runtime_error {
  public:
    explicit WholeNumberOutOfRange(QStringView text);
    // The text as the message quotes it.
    const QString& Quoted() const { return quoted_; }

  private:
    QString quoted_;
};

} // namespace bidquill
