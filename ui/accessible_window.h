// How assistive technology sees the main window.
#pragma once

namespace bidquill {

// Makes the main window (TForm1) a window to assistive technology ("frame" over AT-SPI), as
// any application's main window is, instead of a plain pane ("filler"). Once per process.
void RegisterAccessibleWindow();

} // namespace bidquill
