// Work that may wait (for a file another program holds) done off the window's thread, with
// the window painting meanwhile.
#pragma once

#include <chrono>
#include <functional>

class QWidget;

namespace bidquill {

// How long work goes on before the cursor shows that the program is busy: work of a few
// milliseconds changes nothing on the screen.
inline constexpr std::chrono::milliseconds BusyCursorDelay{250};

// Runs work on a thread of its own and returns once it has ended, raising on the calling thread
// whatever it raised. Meanwhile the calling thread, the window's, runs its event loop: every
// window keeps painting and answering the window system, and timers fire. The user's input to
// `window` and to everything in it (keys, mouse, wheel, touch, drops, shortcuts) is swallowed,
// not kept for later, so that no handler of the window starts before the work has ended; after
// BusyCursorDelay the cursor shows that the program is busy, until the end.
//
// Should the application quit meanwhile, the rest of the work is waited for without the loop.
void RunInBackground(QWidget& window, const std::function<void()>& work);

} // namespace bidquill
