#include "translations/messages.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace bidquill {

namespace {

// Every message of the pricing core and the settings file that a window can show.
constexpr const char* Known[] = {
    QT_TRANSLATE_NOOP("Errors", "Choose a player status and a reason"),
    QT_TRANSLATE_NOOP("Errors", "The bid is out of range"),
    QT_TRANSLATE_NOOP("Errors", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("Errors", "File not found"),
    QT_TRANSLATE_NOOP("Errors", "Invalid filename"),
    QT_TRANSLATE_NOOP("Errors", "Too many open files"),
    QT_TRANSLATE_NOOP("Errors", "File access denied"),
    QT_TRANSLATE_NOOP("Errors", "Read beyond end of file"),
    QT_TRANSLATE_NOOP("Errors", "Disk full"),
    QT_TRANSLATE_NOOP("Errors", "Invalid numeric input"),
    QT_TRANSLATE_NOOP("Errors", "the wait for another writer was ended"),
};

} // namespace

QString TranslatedMessage(std::string_view message) {
    for (const char* known : Known) {
        if (message == known)
            return QCoreApplication::translate("Errors", known);
    }
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // "I/O error N": an operating system's error without a message of its own.
    static const QRegularExpression numbered(QStringLiteral("^I/O error (-?[0-9]+)$"));
    if (const QRegularExpressionMatch match = numbered.match(text); match.hasMatch())
        return QCoreApplication::translate("Errors", "I/O error %1").arg(match.captured(1));
    return text;
}

} // namespace bidquill
