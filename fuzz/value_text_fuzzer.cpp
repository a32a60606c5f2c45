// Any text as the content of a spin field, read as a whole number, checked against a plain
// model of the rules: leading blanks, an optional sign, then decimal digits or a hexadecimal
// number introduced by "$", "x" or "0x", nothing after, within the 32-bit signed range.
//
// Input: a first byte choosing how the rest becomes text (even: one character per byte, so
// that digits, signs and prefixes come up often; odd: UTF-16 code units, for any character).
#include "ui/whole_number_text.h"

#include <QString>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what, const QString& text) {
    std::fprintf(stderr, "value_text_fuzzer: %s for \"%s\"\n", what, qPrintable(text));
    std::abort();
}

std::optional<std::int32_t> Model(const std::u16string& text) {
    std::size_t i = text.find_first_not_of(u' ');
    if (i == std::u16string::npos) {
        return std::nullopt;
    }
    bool negative = false;
    if (text[i] == u'+' || text[i] == u'-') {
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
        if (!decimal && !(base == 16 && hex)) {
            return std::nullopt;
        }
        digits.push_back(static_cast<char>(c));
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (error != std::errc() || magnitude > (negative ? 2147483648u : 2147483647u)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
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
    const std::optional<std::int32_t> read = bidquill::ReadWholeNumber(shown);
    if (read != Model(shown.toStdU16String())) {
        Fail("reading differs from the model", shown);
    }
    if (read) {
        // A value written back as plain decimal digits reads as itself.
        if (bidquill::ReadWholeNumber(QString::number(*read)) != read) {
            Fail("written value does not read back", shown);
        }
    } else if (!shown.isEmpty()) {
        // The message is a C string: a NUL character pasted into the field ends it there.
        const std::string message = bidquill::InvalidWholeNumber(shown).what();
        const std::string expected = "'" + shown.toStdString() + "' is not a valid whole number";
        if (message != expected.c_str()) {
            Fail("message does not quote the text", shown);
        }
    }
    return 0;
}
