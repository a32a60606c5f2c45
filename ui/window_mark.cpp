#include "ui/window_mark.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#ifdef _WIN32
#include <cstdint>
#include <windows.h>
#endif

namespace bidquill {

#ifdef _WIN32
namespace {

void SetMark(QWidget& window, WindowMark mark) {
    SetPropW(reinterpret_cast<HWND>(window.winId()), WindowMarkName,
             reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(mark)));
}

// Marks the window's next native window too.
class Remark : public QObject {
  public:
    Remark(QWidget& window, WindowMark mark) : QObject(&window), mark_(mark) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange && watched == parent()) {
            auto& window = static_cast<QWidget&>(*watched);
            if (window.internalWinId())
                SetMark(window, mark_);
        }
        return false;
    }

  private:
    WindowMark mark_;
};

} // namespace

void MarkWindow(QWidget& window, WindowMark mark) {
    SetMark(window, mark);
    window.installEventFilter(new Remark(window, mark));
}
#else
void MarkWindow(QWidget&, WindowMark) {}
#endif

} // namespace bidquill
