// Walking a text by code points: a surrogate pair is one character, a lone surrogate another.
#pragma once

#include <QChar>
#include <QStringView>

namespace bidquill {

struct CodePoint {
    char32_t value;
    qsizetype width; // in UTF-16 units: 2 for a surrogate pair, else 1
};

// The code point that starts at i (i < text.size()).
inline CodePoint CodePointAt(QStringView text, qsizetype i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[i], text[i + 1]), 2};
    return {text[i].unicode(), 1};
}

// The code point that ends at end (first < end), none of it before first.
inline CodePoint CodePointBefore(QStringView text, qsizetype end, qsizetype first) {
    if (text[end - 1].isLowSurrogate() && end - 2 >= first && text[end - 2].isHighSurrogate())
        return {QChar::surrogateToUcs4(text[end - 2], text[end - 1]), 2};
    return {text[end - 1].unicode(), 1};
}

} // namespace bidquill
