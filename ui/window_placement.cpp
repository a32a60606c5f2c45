#include "ui/window_placement.h"

#include "ui/dpi_scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace bidquill {

TWindowPlacement::TWindowPlacement(QWidget& window, QSize outerSize)
    : window_(window), outerSize_(outerSize) {}

// On its first showing the window takes the outer size, where the window system tells the
// frame; without a frame the client size stands. Then it moves wholly onto the screen.
void TWindowPlacement::Shown() {
    if (shown_ || !window_.windowHandle())
        return;
    shown_ = true;
    TakeOuterSize();
    KeepOnScreen();
}

// A window manager adds its frame only after the first showing: once the frame is known, the
// window is moved onto the screen once more, title bar included.
void TWindowPlacement::Moved() {
    if (!shown_ || placedInFrame_ || !window_.windowHandle() ||
        window_.windowHandle()->frameMargins().isNull())
        return;
    placedInFrame_ = true;
    TakeOuterSize();
    KeepOnScreen();
}

// On Wayland the window draws its own frame, known only once the compositor has configured
// the window, after the first showing: the outer size is taken then.
void TWindowPlacement::Resized() {
    if (shown_ && window_.windowHandle())
        TakeOuterSize();
}

// The outer size, once the frame is known; only once, so that the user's resizing stands.
void TWindowPlacement::TakeOuterSize() {
    const QMargins frame = window_.windowHandle()->frameMargins();
    if (sizedInFrame_ || frame.isNull())
        return;
    sizedInFrame_ = true;
    const int dpi = window_.logicalDpiY();
    const auto px = [dpi](int length) {
        return static_cast<int>(std::lround(ScaledLength(length, dpi)));
    };
    window_.resize(px(outerSize_.width()) - frame.left() - frame.right(),
                   px(outerSize_.height()) - frame.top() - frame.bottom());
}

// Moves the window, frame included, into the available area of its screen (the screen without
// panels and docks) where the position given would put a part of it off. A window larger than
// the area keeps its top left corner, and with it the title bar, on the screen.
void TWindowPlacement::KeepOnScreen() {
    const QRect outer = window_.geometry().marginsAdded(window_.windowHandle()->frameMargins());
    const QScreen* onScreen = QGuiApplication::screenAt(outer.center());
    if (!onScreen)
        onScreen = window_.screen();
    if (!onScreen)
        return;
    const QRect area = onScreen->availableGeometry();
    QPoint shift;
    if (outer.right() > area.right())
        shift.rx() = area.right() - outer.right();
    if (outer.left() + shift.x() < area.left())
        shift.rx() = area.left() - outer.left();
    if (outer.bottom() > area.bottom())
        shift.ry() = area.bottom() - outer.bottom();
    if (outer.top() + shift.y() < area.top())
        shift.ry() = area.top() - outer.top();
    if (!shift.isNull())
        window_.move(window_.pos() + shift);
}

} // namespace bidquill
