// The text of the error box, broken into lines the box can show within the window's width.
#pragma once

#include <QFont>
#include <QString>

namespace bidquill {

// The longest line of the error box in pixels at 96 dpi: with its icon and margins the box
// stays narrower than the main window (372 pixels).
inline constexpr int MessageLineWidth = 220;

// The message broken at blanks into lines of at most `width` pixels in `font`; a word longer
// than a line is broken where it must. Line feeds in the message are kept.
QString MessageBoxText(const QString& message, const QFont& font, int width);

} // namespace bidquill
