#include "ui/wheel_needs_focus.h"

#include <QEvent>
#include <QWidget>

namespace bidquill {

namespace {

class WheelFilter : public QObject {
  public:
    explicit WheelFilter(QWidget* control) : QObject(control), control_(control) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel || control_->hasFocus())
            return false;
        // Ignored and not delivered: Qt passes it on to the parent.
        event->ignore();
        return true;
    }

  private:
    QWidget* control_;
};

} // namespace

void WheelOnlyWithFocus(QWidget* control) {
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(new WheelFilter(control));
}

} // namespace bidquill
