// Multiplication in the extended format, rounded to a 64-bit significand, to nearest with
// ties to even, as the x87 unit multiplies at extended precision.
#pragma once

#include "pricing/extended.h"

namespace pricing {

// Raises InvalidOperation for a signalling NaN operand, zero times infinity or an
// unsupported encoding.
Extended Multiply(Extended a, Extended b);

} // namespace pricing
