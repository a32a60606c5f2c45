/*
 * Installs an accessibility factory that gives widgets of class TForm1 the window role.
 */
#include "ui/accessible_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace bidquill {

namespace {

QAccessibleInterface* MainWindowInterface(const QString& className, QObject* object) {
    // Null passes the object on to Qt's other factories; renaming TForm1 needs the same change
    // here.
    if (className != QLatin1String("TForm1") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

} // namespace

void RegisterAccessibleWindow() {
    static const bool registered = [] {
        QAccessible::installFactory(MainWindowInterface);
        return true;
    }();
    (void)registered;
}

} // namespace bidquill
