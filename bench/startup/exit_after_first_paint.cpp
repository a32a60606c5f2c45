// Ends a Qt Widgets program right after its first window's first paint, so that an instruction
// count (valgrind's callgrind) runs from exec to that paint and no further.
//
// A shared library the start-up benchmark preloads (LD_PRELOAD) into each window and its floor
// alike; no program links it and it is never installed, so normal use cannot reach it. It
// registers a start-up routine that Qt runs as the application object is made; the routine
// installs an event filter on the application. When a top-level window gets its first paint
// event, the filter posts itself an event of high priority: it is delivered after that paint
// and its children's, and after the backing store has been flushed, but before any work the
// program queued on seeing the paint (the window icon, say). That event ends the process at
// once, without destructors, whose cost differs between programs and is not start-up.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class ExitAfterFirstPaint : public QObject {
  public:
    ExitAfterFirstPaint() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!posted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            posted_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }

    void customEvent(QEvent*) override {
        std::fflush(nullptr);
        std::_Exit(0);
    }

  private:
    bool posted_ = false;
};

void Install() {
    new ExitAfterFirstPaint;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
