// Reading a spin field's text as a 32-bit signed whole number.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace bidquill {

// The number a text stands for: leading blanks, an optional sign, then decimal digits or a
// hexadecimal number introduced by "$", "x" or "0x". Nothing may follow the digits. Empty
// when the text is no such number or the number does not fit 32 bits.
std::optional<std::int32_t> ReadWholeNumber(const QString& text);

// Raised when a field that must hold a whole number holds other text.
class InvalidWholeNumber : public std::runtime_error {
  public:
    explicit InvalidWholeNumber(const QString& text);
};

} // namespace bidquill
