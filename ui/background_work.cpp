#include "ui/background_work.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <exception>
#include <memory>

namespace bidquill {

namespace {

// Input a user gives a widget: what would make it act. Where the pointer is (enter, leave,
// hover) is no input to act on.
bool IsUserInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        return false;
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        // Keys, the mouse, the wheel, touch, tablets, context menus.
        return event.isInputEvent();
    }
}

// The widget an object is, or whose window it is; none for other objects.
const QWidget* WidgetOf(const QObject* object) {
    if (object->isWidgetType())
        return static_cast<const QWidget*>(object);
    if (object->isWindowType()) {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowHandle() == object)
                return window;
        }
    }
    return nullptr;
}

// Swallows the user's input to one window and to everything in it, its pop-ups included (a
// list's drop-down is a window of its own whose parent is the list). Input from the window
// system is swallowed where it first arrives, at the window, before a click moves the focus;
// input sent to a widget directly, at the widget.
class TInputSwallower : public QObject {
  public:
    explicit TInputSwallower(const QWidget& window) : window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!IsUserInput(*event))
            return false;
        for (const QWidget* widget = WidgetOf(watched); widget; widget = widget->parentWidget()) {
            if (widget == &window_)
                return true;
        }
        return false;
    }

  private:
    const QWidget& window_;
};

} // namespace

void RunInBackground(QWidget& window, const std::function<void()>& work) {
    std::exception_ptr failure;
    {
        const std::unique_ptr<QThread> thread(QThread::create([&work, &failure] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        }));
        QEventLoop loop;
        QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);

        TInputSwallower swallower(window);
        QCoreApplication::instance()->installEventFilter(&swallower);
        bool busyCursor = false;
        QTimer cursorDelay;
        cursorDelay.setSingleShot(true);
        QObject::connect(&cursorDelay, &QTimer::timeout, &cursorDelay, [&busyCursor] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            busyCursor = true;
        });
        // Whatever happens, the work ends before what it uses goes, and the window is as it was.
        const auto restore = qScopeGuard([&] {
            thread->wait();
            cursorDelay.stop();
            if (busyCursor)
                QApplication::restoreOverrideCursor();
            QCoreApplication::instance()->removeEventFilter(&swallower);
        });

        thread->start();
        cursorDelay.start(BusyCursorDelay);
        // Ends with the work; at once when the application quits.
        loop.exec();
    }
    // The thread has ended (waited for above): what it raised is safe to read.
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace bidquill
