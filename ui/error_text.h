// The error report's text in the program's language.
#pragma once

#include <QString>

#include <exception>

namespace bidquill {

// The error's message as the loaded translation words it. The pricing core and the settings
// file speak English alone (they have no Qt): their messages are known here by their English
// text. A message with no translation is shown as it is.
QString ErrorText(const std::exception& error);

} // namespace bidquill
