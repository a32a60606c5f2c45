// Lengths given for 96 dots per inch, the resolution the window and the error box are drawn
// for, in pixels for the resolution at hand.
#pragma once

namespace bidquill {

// A length in pixels at 96 dpi, scaled for `dpi` (a widget's logicalDpiY()). Not rounded:
// each use rounds as it needs (to the nearest pixel for a place, down for a limit, up for room).
//
// Under Qt 6 the logical dpi stays 96 while high-dpi scaling is on (the default): Qt turns a
// screen's scale, Xft.dpi, QT_FONT_DPI and QT_SCALE_FACTOR into a device pixel ratio instead.
// It differs when high-dpi scaling is switched off (QT_ENABLE_HIGHDPI_SCALING=0) and the
// platform reports another dpi (Xft.dpi or QT_FONT_DPI on X11), or on a platform whose base is
// not 96 (72 on macOS).
constexpr double ScaledLength(double lengthAt96Dpi, int dpi) {
    return lengthAt96Dpi * (dpi / 96.0);
}

} // namespace bidquill
