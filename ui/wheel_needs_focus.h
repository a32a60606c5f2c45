// The mouse wheel and controls that change their value with it.
#pragma once

class QWidget;

namespace bidquill {

// Lets the wheel change the control only while it has the keyboard focus, and never gives it
// the focus: scrolling over the window changes no figure and no choice in passing. Without
// the focus, the wheel goes on to the control's parent as if the control were not there.
void WheelOnlyWithFocus(QWidget* control);

} // namespace bidquill
