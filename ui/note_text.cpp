#include "ui/note_text.h"

#include <QStringList>

namespace bidquill {

namespace {
const QString ContactName = QStringLiteral("Bidquill Research");
const QString ContactAddress = QStringLiteral("research@bidquill.example");
const QString GameName = QStringLiteral("your club-management game");
} // namespace

QString NoteText() {
    const QStringList lines = {
        QStringLiteral(
            "OK, this Util, although helpful is still not perfect and we could do with "),
        QStringLiteral("some help researching the prices.  Please e-mail ") + ContactName + u' ',
        u'(' + ContactAddress + QStringLiteral(") if you would like to be a researcher for this "),
        QStringLiteral("utility.  It doesn't involve a lot of work, just that you note down some "),
        QStringLiteral("information while you are playing ") + GameName + u'.',
        QString(),
        QStringLiteral("Also if you find that you cannot buy the player you want for the price "),
        QStringLiteral("given here please e-mail ") + ContactName + u' ' + u'(' + ContactAddress +
            u')',
    };
    return lines.join(u'\n');
}

} // namespace bidquill
