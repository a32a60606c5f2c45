/*
 * Tags a native window with the mark's number as a property.
 */
#include "ui/window_mark.h"

#include <QWidget>

#ifdef _WIN32
#include <cstdint>
#include <windows.h>
#endif

namespace bidquill {

void MarkWindow([[maybe_unused]] QWidget& window, [[maybe_unused]] WindowMark mark) {
#ifdef _WIN32
    // winId() creates the native handle if none exists yet.
    SetPropW(reinterpret_cast<HWND>(window.winId()), WindowMarkName,
             reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(mark)));
#endif
}

} // namespace bidquill
