// The error of an invalid extended floating-point operation: a signalling NaN operand,
// zero times infinity, or a conversion to integer that has no result.
#pragma once

#include "pricing/translatable.h"

#include <stdexcept>

namespace pricing {

class InvalidOperation : public std::runtime_error {
  public:
    InvalidOperation()
        : std::runtime_error(QT_TRANSLATE_NOOP("Errors", "Invalid floating point operation")) {}
};

} // namespace pricing
