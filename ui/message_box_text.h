// The text of the error box, broken into lines the box can show within the window's width.
#pragma once

#include <QFont>
#include <QString>

namespace bidquill {

// The longest line of the error box in pixels at 96 dpi: with its icon and margins the box
// stays narrower than the main window (372 pixels).
inline constexpr int MessageLineWidth = 220;

// The room a caption needs in a window manager's title bar, in pixels at 96 dpi beside the
// caption's own width: the title bar's buttons (close, and often maximise and minimise) and
// its margins.
inline constexpr int CaptionButtonsWidth = 128;

// The width in pixels, for `dpi`, that shows `caption` whole in a title bar: the caption in the
// system's title font, bold and at least 11 points as window managers draw it, and the buttons.
int CaptionWidth(const QString& caption, int dpi);

// The message broken at blanks into lines of at most `width` pixels in `font`; a word longer
// than a line is broken where it must. Line feeds in the message are kept.
QString MessageBoxText(const QString& message, const QFont& font, int width);

} // namespace bidquill
