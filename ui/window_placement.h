// Where the main window shows once the window system has framed it: at its outer size, frame
// included, and wholly on the available area of its screen.
#pragma once

#include <QSize>

class QWidget;

namespace bidquill {

// The window keeps the position and client size it was given until it is first shown. Then,
// where the window system tells the frame, it takes the outer size (once, so that the user's
// resizing stands); without a frame the client size stands. And it moves, frame included, into
// the available area of its screen where the position given would put a part of it off.
class TWindowPlacement {
  public:
    // outerSize: the size with the frame, in pixels at 96 dpi.
    TWindowPlacement(QWidget& window, QSize outerSize);

    // To be called from the window's showEvent, moveEvent and resizeEvent, after the base
    // class's.
    void Shown();
    void Moved();
    void Resized();

  private:
    void TakeOuterSize();
    void KeepOnScreen();

    QWidget& window_;
    QSize outerSize_;
    bool shown_ = false;
    bool placedInFrame_ = false;
    bool sizedInFrame_ = false;
};

} // namespace bidquill
