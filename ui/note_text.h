// The note at the top of the window, asking players to help research the prices.
#pragma once

#include <QString>

namespace bidquill {

// Eight lines separated by line feeds; the window wraps them at its width.
QString NoteText();

} // namespace bidquill
