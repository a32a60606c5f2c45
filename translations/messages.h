// The English messages and reasons of the pricing core and the settings file (standard C++ alone,
// no Qt) in the program's language, known by their text.
#pragma once

#include <QString>

#include <string_view>

namespace bidquill {

// What the calculator reports after a write that went without the writers' lock, in the
// words the factors window uses.
inline constexpr const char* WrittenWithoutLockMessage =
    QT_TRANSLATE_NOOP("Errors", "Written without the writers' lock, which this file system cannot "
                                "take: a change another program made at the same moment may be "
                                "lost.");

// The message as the loaded translation words it; the message itself when it is not one of
// theirs or no translation is loaded.
QString TranslatedMessage(std::string_view message);

// Why a file could not be read or written, as the settings file words it ("a folder",
// "no permission"), in the program's language; the reason itself when not one of theirs.
QString TranslatedReason(std::string_view reason);

} // namespace bidquill
