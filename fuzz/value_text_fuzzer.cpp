// Any text as the content of a spin field, read as a whole number, checked against a plain
// model of the rules: white space and format characters around it dropped, an optional sign,
// then decimal digits or a hexadecimal number introduced by "$", "x" or "0x", nothing else;
// a number within the 32-bit signed range reads as itself, a larger one is out of range.
// The messages quote the text visibly (no control or format character left) and briefly.
//
// Input: a first byte choosing how the rest becomes text (even: one character per byte, so
// that digits, signs and prefixes come up often; odd: UTF-16 code units, for any character).
#include "ui/visible_text.h"
#include "ui/whole_number_text.h"

#include <QChar>
#include <QString>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

using bidquill::WholeNumberReading;
using Kind = WholeNumberReading::Kind;

[[noreturn]] void Fail(const char* what, const QString& text) {
    std::fprintf(stderr, "value_text_fuzzer: %s for \"%s\"\n", what, qPrintable(text));
    std::abort();
}

// One code point at position i of the text (a lone surrogate stands for itself).
char32_t CodePoint(const std::u16string& text, std::size_t i, std::size_t& width) {
    width = 1;
    if (QChar::isHighSurrogate(text[i]) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text[i + 1])) {
        width = 2;
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    }
    return text[i];
}

bool Dropped(char32_t c) {
    return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format;
}

std::u16string Trimmed(const std::u16string& text) {
    // Code point by code point from the front; from the back, the same on the reversed list.
    std::size_t first = 0;
    std::size_t width = 1;
    while (first < text.size() && Dropped(CodePoint(text, first, width)))
        first += width;
    std::size_t end = first;
    std::size_t keptEnd = first;
    while (end < text.size()) {
        const char32_t c = CodePoint(text, end, width);
        end += width;
        if (!Dropped(c))
            keptEnd = end;
    }
    return text.substr(first, keptEnd - first);
}

WholeNumberReading Model(const std::u16string& shown) {
    constexpr WholeNumberReading None{Kind::NoNumber, 0};
    const std::u16string text = Trimmed(shown);
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    const std::u16string rest = text.substr(i);
    for (const std::u16string prefix : {u"$", u"x", u"X", u"0x", u"0X"}) {
        if (rest.starts_with(prefix)) {
            base = 16;
            i += prefix.size();
            break;
        }
    }
    std::string digits;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool decimal = c >= u'0' && c <= u'9';
        const bool hex = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!decimal && !(base == 16 && hex))
            return None;
        digits.push_back(static_cast<char>(c));
    }
    if (digits.empty())
        return None;
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (error == std::errc::result_out_of_range ||
        magnitude > (negative ? 2147483648u : 2147483647u))
        return {Kind::OutOfRange, 0};
    return {Kind::Number,
            static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                               : static_cast<std::int64_t>(magnitude))};
}

// What a message may quote: nothing invisible, and not much.
void CheckQuoted(const std::string& message, const std::string& ending, const QString& shown) {
    const QString text = QString::fromStdString(message);
    if (!message.ends_with(ending) || !text.startsWith(u'\''))
        Fail("message is not the one for its kind", shown);
    const QString quoted = text.sliced(1, text.size() - 1 - qsizetype(ending.size()));
    if (quoted.size() > bidquill::VisibleTextLength + 1)
        Fail("quoted text is not cut short", shown);
    const std::u16string units = quoted.toStdU16String();
    std::size_t width = 1;
    for (std::size_t i = 0; i < units.size(); i += width) {
        const char32_t c = CodePoint(units, i, width);
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
            QChar::isSurrogate(c))
            Fail("an invisible character is quoted as it is", shown);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::u16string text;
    if (data[0] % 2 == 0) {
        for (std::size_t i = 1; i < size; ++i) {
            text.push_back(data[i]);
        }
    } else {
        for (std::size_t i = 1; i + 1 < size; i += 2) {
            text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
        }
    }
    // Built from the code units themselves: a conversion would drop a leading byte-order mark.
    const QString shown(reinterpret_cast<const QChar*>(text.data()),
                        static_cast<qsizetype>(text.size()));
    const WholeNumberReading read = bidquill::ParseWholeNumber(shown);
    const WholeNumberReading model = Model(text);
    if (read.kind != model.kind || (read.kind == Kind::Number && read.value != model.value)) {
        Fail("reading differs from the model", shown);
    }
    if (read.kind == Kind::Number) {
        // A value written back as plain decimal digits reads as itself.
        if (bidquill::ReadWholeNumber(QString::number(read.value)) != read.value) {
            Fail("written value does not read back", shown);
        }
        return 0;
    }
    try {
        bidquill::CheckedWholeNumber(shown);
        Fail("no error raised", shown);
    } catch (const bidquill::WholeNumberOutOfRange& error) {
        if (read.kind != Kind::OutOfRange)
            Fail("out of range for no number", shown);
        CheckQuoted(error.what(),
                    "' is out of range: the value must lie between -2147483648 and 2147483647",
                    shown);
    } catch (const bidquill::InvalidWholeNumber& error) {
        if (read.kind != Kind::NoNumber)
            Fail("no number for a number out of range", shown);
        CheckQuoted(error.what(), "' is not a valid whole number", shown);
    }
    return 0;
}
