// An integer field with up and down arrows over the whole 32-bit range.
#pragma once

#include <QAbstractSpinBox>

#include <cstdint>

namespace bidquill {

// Typing is limited to digits, "+", "-" and the decimal separator; other printable keys and
// Enter are refused with a beep. Pasted text is taken as it is and stays on screen as typed;
// only reading the value interprets it. The text is selected whenever the field takes the
// focus, and the wheel steps the value only while the field has the focus.
class TSpinField : public QAbstractSpinBox {
    Q_OBJECT
    // Read by assistive technology (the accessible value interface of a spin box).
    Q_PROPERTY(int value READ Value WRITE SetValue USER true)
    Q_PROPERTY(int minimum READ Minimum CONSTANT)
    Q_PROPERTY(int maximum READ Maximum CONSTANT)

  public:
    explicit TSpinField(QWidget* parent = nullptr);

    // The text read as a whole number; 0 for text that is no whole number.
    std::int32_t Value() const;
    // The text read as a whole number; 0 for empty text. Raises WholeNumberOutOfRange for a
    // whole number beyond 32 bits and InvalidWholeNumber for other text, blanks alone included.
    std::int32_t CheckedValue() const;
    // Writes the value as plain decimal digits, with a minus sign when negative.
    void SetValue(std::int32_t value);
    // The range: every 32-bit value.
    static std::int32_t Minimum();
    static std::int32_t Maximum();

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    StepEnabled stepEnabled() const override;

  private:
    bool MayBeTyped(const QString& typed) const;
};

} // namespace bidquill
