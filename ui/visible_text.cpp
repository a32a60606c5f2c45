#include "ui/visible_text.h"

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
    return QStringLiteral("<U+%1>").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString VisibleText(QStringView text) {
    QString shown;
    qsizetype i = 0;
    while (i < text.size()) {
        char32_t c = text[i].unicode();
        qsizetype width = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            width = 2;
        }
        const QString piece = IsInvisible(c) ? CodePointName(c) : text.sliced(i, width).toString();
        if (shown.size() + piece.size() > VisibleTextLength)
            return shown + u'\u2026';
        shown += piece;
        i += width;
    }
    return shown;
}

} // namespace bidquill
