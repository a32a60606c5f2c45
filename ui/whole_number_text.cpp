#include "ui/whole_number_text.h"

#include "ui/code_points.h"
#include "ui/visible_text.h"

#include <QChar>

#include <limits>

namespace bidquill {

namespace {

int DigitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int digit = -1;
    if (u >= u'0' && u <= u'9')
        digit = u - u'0';
    else if (u >= u'a' && u <= u'f')
        digit = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        digit = u - u'A' + 10;
    return digit < base ? digit : -1;
}

bool IsSurrounding(char32_t c) {
    return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format;
}

// Code points are taken whole: format characters exist beyond the 16-bit range as well
// (U+E0001 and the tag characters after it).
qsizetype FirstKept(QStringView text) {
    qsizetype i = 0;
    while (i < text.size()) {
        const CodePoint c = CodePointAt(text, i);
        if (!IsSurrounding(c.value))
            break;
        i += c.width;
    }
    return i;
}

qsizetype EndKept(QStringView text, qsizetype first) {
    qsizetype end = text.size();
    while (end > first) {
        const CodePoint c = CodePointBefore(text, end, first);
        if (!IsSurrounding(c.value))
            break;
        end -= c.width;
    }
    return end;
}

} // namespace

QStringView TrimmedNumberText(QStringView text) {
    const qsizetype first = FirstKept(text);
    return text.sliced(first, EndKept(text, first) - first);
}

WholeNumberReading ParseWholeNumber(QStringView shown) {
    constexpr WholeNumberReading None{WholeNumberReading::Kind::NoNumber, 0};
    const QStringView text = TrimmedNumberText(shown);
    qsizetype i = 0;
    const qsizetype n = text.size();

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    int base = 10;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }

    if (i == n)
        return None;

    // The magnitude may reach 2^31 when the sign is minus. Past the limit the digits are
    // still checked: "99999999999" is a number out of range, "99999999999a" no number.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + negative;
    std::int64_t magnitude = 0;
    bool beyond = false;
    for (; i < n; ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return None;
        if (!beyond) {
            magnitude = magnitude * base + digit;
            beyond = magnitude > limit;
        }
    }
    if (beyond)
        return {WholeNumberReading::Kind::OutOfRange, 0};
    return {WholeNumberReading::Kind::Number,
            static_cast<std::int32_t>(negative ? -magnitude : magnitude)};
}

std::optional<std::int32_t> ReadWholeNumber(QStringView text) {
    const WholeNumberReading reading = ParseWholeNumber(text);
    if (reading.kind != WholeNumberReading::Kind::Number)
        return std::nullopt;
    return reading.value;
}

std::int32_t CheckedWholeNumber(QStringView text) {
    const WholeNumberReading reading = ParseWholeNumber(text);
    switch (reading.kind) {
    case WholeNumberReading::Kind::Number:
        return reading.value;
    case WholeNumberReading::Kind::OutOfRange:
        throw WholeNumberOutOfRange(text);
    case WholeNumberReading::Kind::NoNumber:
        break;
    }
    throw InvalidWholeNumber(text);
}

namespace {

// The text as it was read, trimmed, with what is left invisible shown; text of nothing but
// white space and format characters is shown whole, so that the message says what is there.
QString QuotedInMessage(QStringView text) {
    const QStringView trimmed = TrimmedNumberText(text);
    return VisibleText(trimmed.isEmpty() ? text : trimmed);
}

} // namespace

InvalidWholeNumber::InvalidWholeNumber(QStringView text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid whole number")
                             .arg(QuotedInMessage(text))
                             .toStdString()),
      quoted_(QuotedInMessage(text)) {}

WholeNumberOutOfRange::WholeNumberOutOfRange(QStringView text)
    : std::runtime_error(QStringLiteral("'%1' is out of range: the value must lie between "
                                        "-2147483648 and 2147483647")
                             .arg(QuotedInMessage(text))
                             .toStdString()),
      quoted_(QuotedInMessage(text)) {}

} // namespace bidquill
