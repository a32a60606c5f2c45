#include "ui/spin_field.h"

#include "ui/bidquill_application.h"
#include "ui/wheel_needs_focus.h"
#include "ui/whole_number_text.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace bidquill {

namespace {
constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
} // namespace

TSpinField::TSpinField(QWidget* parent) : QAbstractSpinBox(parent) {
    SetValue(0);
    WheelOnlyWithFocus(this);
}

std::int32_t TSpinField::Value() const {
    return ReadWholeNumber(text()).value_or(0);
}

std::int32_t TSpinField::CheckedValue() const {
    // Only a field with nothing in it is empty: blanks alone are text that is no number.
    const QString shown = text();
    if (shown.isEmpty())
        return 0;
    return CheckedWholeNumber(shown);
}

void TSpinField::SetValue(std::int32_t value) {
    lineEdit()->setText(QString::number(value));
}

std::int32_t TSpinField::Minimum() {
    return Lowest;
}

std::int32_t TSpinField::Maximum() {
    return Highest;
}

void TSpinField::stepBy(int steps) {
    const std::int64_t next = std::int64_t{Value()} + steps;
    SetValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(next, Lowest, Highest)));
}

// Any text may stand in the field; it is judged only when the value is read.
QValidator::State TSpinField::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TSpinField::stepEnabled() const {
    if (isReadOnly())
        return StepNone;
    const std::int32_t value = Value();
    StepEnabled enabled = StepNone;
    if (value < Highest)
        enabled |= StepUpEnabled;
    if (value > Lowest)
        enabled |= StepDownEnabled;
    return enabled;
}

bool TSpinField::MayBeTyped(const QString& typed) const {
    const QString separator = locale().decimalPoint();
    for (const QChar c : typed) {
        if (!(c.isDigit() && c.unicode() < 128) && c != u'+' && c != u'-' && !separator.contains(c))
            return false;
    }
    return true;
}

// Typing replaces the whole figure, however the focus came: by the keyboard, at the window's
// first showing, or on coming back to the window. (A click that brings the focus then places
// the cursor where it falls.) The focus coming back from a context menu keeps the selection
// the menu acted on.
void TSpinField::focusInEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void TSpinField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        TBidquillApplication::Beep();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.front().isPrint();
    // Shortcuts such as Ctrl+V pass on to the text field.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (printable && !command && !MayBeTyped(typed)) {
        TBidquillApplication::Beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

} // namespace bidquill
