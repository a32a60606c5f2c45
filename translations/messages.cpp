/*
 * Turns English texts into the program's language by looking them up, by content, in two fixed
 * tables. QT_TRANSLATE_NOOP only marks a literal for the translation tools; the lookup hands the
 * matching literal to Qt at run time. The two public functions share that lookup and differ in
 * table and translation context. A text outside its table comes back unchanged, except a numbered
 * I/O error, which is matched by pattern.
 */
#include "translations/messages.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <optional>

namespace bidquill {

namespace {

// Every message of the pricing core and the settings file that a window can show.
constexpr const char* Messages[] = {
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
    WrittenWithoutLockMessage,
};

// Every reason the settings file and the factors give for a failure.
// Each reason one literal, as the sources give it.
// clang-format off
constexpr const char* Reasons[] = {
    QT_TRANSLATE_NOOP("Reasons", "a device"),
    QT_TRANSLATE_NOOP("Reasons", "a file of another program's where the lock file goes"),
    QT_TRANSLATE_NOOP("Reasons", "a folder"),
    QT_TRANSLATE_NOOP("Reasons", "a folder on the path is missing"),
    QT_TRANSLATE_NOOP("Reasons", "a folder that takes no new files"),
    QT_TRANSLATE_NOOP("Reasons", "a link of another user's in a shared folder, not followed"),
    QT_TRANSLATE_NOOP("Reasons", "a link, not followed"),
    QT_TRANSLATE_NOOP("Reasons", "a mount point, or in use by the system"),
    QT_TRANSLATE_NOOP("Reasons", "a part of the path is not a folder"),
    QT_TRANSLATE_NOOP("Reasons", "a pipe"),
    QT_TRANSLATE_NOOP("Reasons", "a pipe or a device"),
    QT_TRANSLATE_NOOP("Reasons", "a read-only file system"),
    QT_TRANSLATE_NOOP("Reasons", "a socket"),
    QT_TRANSLATE_NOOP("Reasons", "a socket or a device"),
    QT_TRANSLATE_NOOP("Reasons", "another program has it open"),
    QT_TRANSLATE_NOOP("Reasons", "another program is changing it"),
    QT_TRANSLATE_NOOP("Reasons", "another user's file where the lock goes (a shared folder); remove it as root or use a folder of your own"),
    QT_TRANSLATE_NOOP("Reasons", "beyond the file-size limit"),
    QT_TRANSLATE_NOOP("Reasons", "marked read-only"),
    QT_TRANSLATE_NOOP("Reasons", "no permission"),
    QT_TRANSLATE_NOOP("Reasons", "no space left on the device"),
    QT_TRANSLATE_NOOP("Reasons", "no space left on the disk"),
    QT_TRANSLATE_NOOP("Reasons", "not a regular file"),
    QT_TRANSLATE_NOOP("Reasons", "others may read the lock file, so a reader may hold it; remove it as its owner or as root"),
    QT_TRANSLATE_NOOP("Reasons", "the disk quota is used up"),
    QT_TRANSLATE_NOOP("Reasons", "the name is too long"),
    QT_TRANSLATE_NOOP("Reasons", "the system has too many files open"),
    QT_TRANSLATE_NOOP("Reasons", "this program has too many files open"),
    QT_TRANSLATE_NOOP("Reasons", "too many links"),
};
// clang-format on

// text's translation in context when it is one of known; else none.
template <std::size_t N>
std::optional<QString> Known(const char* context, const char* const (&known)[N],
                             std::string_view text) {
    // The whole text must match, case and punctuation included: "File not found" is found, "file
    // not found" is not. A text reworded at its source therefore needs the same change in the
    // table.
    for (const char* entry : known) {
        // The entry goes to Qt, not text: translate needs a null-terminated string, which a
        // string_view does not promise.
        if (text == entry)
            return QCoreApplication::translate(context, entry);
    }
    // None means an unknown text, not a missing translation: for a known entry without one,
    // translate gives back the English.
    return std::nullopt;
}

QString FromUtf8(std::string_view text) {
    // The length is passed because the view may have no terminator.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString TranslatedMessage(std::string_view message) {
    if (std::optional<QString> translated = Known("Errors", Messages, message))
        return *translated;
    const QString text = FromUtf8(message);
    // "I/O error N": an operating system's error without a message of its own.
    static const QRegularExpression numbered(QStringLiteral("^I/O error (-?[0-9]+)$"));
    // The number is carried over as text, so no digits are lost to an integer's range: "I/O error
    // 103" fills %1 with "103". "I/O error" without a number does not match and is returned as it
    // is.
    if (const QRegularExpressionMatch match = numbered.match(text); match.hasMatch())
        return QCoreApplication::translate("Errors", "I/O error %1").arg(match.captured(1));
    return text;
}

// Only the Reasons table is searched here: a message such as "Disk full" would come back in
// English.
QString TranslatedReason(std::string_view reason) {
    if (std::optional<QString> translated = Known("Reasons", Reasons, reason))
        return *translated;
    return FromUtf8(reason);
}

} // namespace bidquill
