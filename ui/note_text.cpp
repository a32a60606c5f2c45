#include "ui/note_text.h"

#include <QCoreApplication>

namespace bidquill {

namespace {
const QString ContactName = QStringLiteral("Bidquill Research");
const QString ContactAddress = QStringLiteral("research@bidquill.example");
} // namespace

// In English the lines break where the note was first written; a translation breaks only
// between paragraphs and the note's field wraps it.
QString NoteText() {
    const QString gameName = QCoreApplication::translate("Note", "your club-management game");
    return QCoreApplication::translate(
               "Note",
               "OK, this Util, although helpful is still not perfect and we could do with \n"
               "some help researching the prices.  Please e-mail %1 \n"
               "(%2) if you would like to be a researcher for this \n"
               "utility.  It doesn't involve a lot of work, just that you note down some \n"
               "information while you are playing %3.\n"
               "\n"
               "Also if you find that you cannot buy the player you want for the price \n"
               "given here please e-mail %1 (%2)")
        .arg(ContactName, ContactAddress, gameName);
}

} // namespace bidquill
