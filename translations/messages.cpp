#include "translations/messages.h"

#include "settings/io_error.h"

#include <QCoreApplication>

namespace bidquill {

QString TranslatedMessage(const std::exception& error) {
    if (const auto* io = dynamic_cast<const settings::IOError*>(&error);
        io && error.what() == settings::NumberedIOErrorMessage(io->code())) {
        return QCoreApplication::translate("Errors", settings::NumberedIOErrorFormat)
            .arg(io->code());
    }
    return QCoreApplication::translate("Errors", error.what());
}

QString TranslatedReason(const std::string& reason) {
    return QCoreApplication::translate("Reasons", reason.c_str());
}

} // namespace bidquill
