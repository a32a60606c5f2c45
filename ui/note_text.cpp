#include "ui/note_text.h"

#include <QCoreApplication>

#include <string_view>

namespace bidquill {

namespace {

#if !defined(BIDQUILL_NOTE_CONTACT_NAME) || !defined(BIDQUILL_NOTE_CONTACT_ADDRESS) ||             \
    !defined(BIDQUILL_NOTE_GAME_NAME)
#error "the note's contact and game are set by the build (ui/CMakeLists.txt)"
#endif

constexpr const char* DefaultGameName = QT_TRANSLATE_NOOP("Note", "your club-management game");

// The game as the build names it: the default description in the program's language.
QString GameName() {
    if (std::string_view(BIDQUILL_NOTE_GAME_NAME) == DefaultGameName) {
        return QCoreApplication::translate("Note", DefaultGameName);
    }
    return QString::fromUtf8(BIDQUILL_NOTE_GAME_NAME);
}

} // namespace

// In English the lines break where the note was first written; a translation breaks only
// between paragraphs and the note's field wraps it.
QString NoteText() {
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
        .arg(QString::fromUtf8(BIDQUILL_NOTE_CONTACT_NAME),
             QString::fromUtf8(BIDQUILL_NOTE_CONTACT_ADDRESS), GameName());
}

} // namespace bidquill
