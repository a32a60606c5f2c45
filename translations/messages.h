// The English messages of the pricing core and the settings file (standard C++ alone, no Qt)
// in the program's language, known by their text.
#pragma once

#include <QString>

#include <string_view>

namespace bidquill {

// The message as the loaded translation words it; the message itself when it is not one of
// theirs or no translation is loaded.
QString TranslatedMessage(std::string_view message);

} // namespace bidquill
