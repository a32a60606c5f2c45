#include "ui/error_text.h"

#include "settings/io_error.h"
#include "translations/messages.h"
#include "ui/whole_number_text.h"

#include <QCoreApplication>

namespace bidquill {

QString ErrorText(const std::exception& error) {
    if (const auto* invalid = dynamic_cast<const InvalidWholeNumber*>(&error))
        return QCoreApplication::translate("Errors", "'%1' is not a valid whole number")
            .arg(invalid->Quoted());
    if (const auto* outside = dynamic_cast<const WholeNumberOutOfRange*>(&error)) {
        return QCoreApplication::translate("Errors",
                                           "'%1' is out of range: the value must lie between "
                                           "-2147483648 and 2147483647")
            .arg(outside->Quoted());
    }
    // A failure about another file than the settings file (its writers' lock file) names
    // that file and says why, as the settings command does.
    if (const auto* io = dynamic_cast<const settings::IOError*>(&error);
        io && !io->file().empty()) {
        QString text = QString::fromStdString(io->file()) + QStringLiteral(": ") +
                       TranslatedMessage(error.what());
        if (!io->reason().empty())
            text += QStringLiteral(" (") + TranslatedReason(io->reason()) + u')';
        return text;
    }
    return TranslatedMessage(error.what());
}

} // namespace bidquill
