// The messages and reasons of the pricing core and the settings file (standard C++ alone, no
// Qt, each declared once with its translation marker where it is raised) in the program's
// language.
#pragma once

#include "pricing/translatable.h"

#include <QString>

#include <exception>
#include <string>

namespace bidquill {

// What the calculator and the factors window report after a write that went without the
// writers' lock.
inline constexpr const char* WrittenWithoutLockMessage =
    QT_TRANSLATE_NOOP("Errors", "Written without the writers' lock, which this file system cannot "
                                "take: a change another program made at the same moment may be "
                                "lost.");

// An error's message as the loaded translation words it ("I/O error N" too); the message
// itself where no translation is loaded or it has none.
QString TranslatedMessage(const std::exception& error);

// Why a file could not be read or written, as the settings file words it ("a folder",
// "no permission"), in the program's language; the reason itself where it has no translation.
QString TranslatedReason(const std::string& reason);

} // namespace bidquill
