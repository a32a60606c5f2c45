// The mouse wheel in tests, delivered as the window system delivers it.
#pragma once

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace widgettest {

// Turns the wheel by `notches` (positive away from the user) with the pointer over the middle
// of `control`: the event goes to the control's window as from the window system, and Qt
// hands it to the widget under the pointer and, where that one ignores it, to its parents.
inline void TurnWheel(QWidget* control, int notches) {
    QWidget* window = control->window();
    const QPoint local = control->mapTo(window, control->rect().center());
    QWheelEvent wheel(QPointF(local), QPointF(window->mapToGlobal(local)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // Only events from the window system travel on to the parents; sendEvent() would mark it
    // as sent by the program.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(window->windowHandle(), &wheel);
}

} // namespace widgettest
