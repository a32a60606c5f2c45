/*
 * Copies a text code point by code point, spelling out the invisible ones, until the next piece
 * would pass the limit.
 */
#include "ui/visible_text.h"
#include "ui/code_points.h"

#include <QChar>

namespace bidquill {

namespace {

bool IsInvisible(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString CodePointName(char32_t c) {
    // Padded to at least four digits: a tab gives U+0009, while U+E0001 keeps its five.
    return QStringLiteral("<U+%1>").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString VisibleText(QStringView text) {
    QString shown;
    qsizetype i = 0;
    while (i < text.size()) {
        const CodePoint c = CodePointAt(text, i);
        const QString piece =
            IsInvisible(c.value) ? CodePointName(c.value) : text.sliced(i, c.width).toString();
        // A piece goes in whole or not at all: after 30 units, an eight-unit name is dropped and
        // the ellipsis follows.
        if (shown.size() + piece.size() > VisibleTextLength)
            return shown + u'\u2026';
        shown += piece;
        i += c.width;
    }
    return shown;
}

} // namespace bidquill
