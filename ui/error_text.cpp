#include "ui/error_text.h"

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
    return TranslatedMessage(error.what());
}

} // namespace bidquill
