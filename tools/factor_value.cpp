/*
 * Turns decimal text into a finite double and back, and words the remark for values that spoil the
 * bids. Both conversions use <charconv>, so the locale's decimal comma plays no part.
 */
#include "tools/factor_value.h"
#include "tools/quoted_text.h"
#include "tools/tool_errors.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace settings_tool {

double ParseFactorValue(std::string_view text) {
    double value = 0.0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // Comes before the general check, which would call "1e999" no number at all. "1e999x" stops
    // short of end and falls through to that check.
    if (result.ec == std::errc::result_out_of_range && result.ptr == end) {
        throw Refusal(Quoted(text) + " is out of range: a factor's size lies between about " +
                      "5e-324 and 1.8e308");
    }
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        throw Refusal(Quoted(text) + " is not a decimal number (such as 3.46)");
    }
    return value;
}

std::string FactorText(const double& value) {
    char text[32];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string FactorMark(const double& value) {
    if (std::isnan(value)) {
        return "not a number: never gives a bid";
    }
    if (std::isinf(value)) {
        return "infinite: never gives a bid";
    }
    // Equal for -0.0 as well, so the sign test below sees only nonzero values.
    if (value == 0.0) {
        return "zero: every bid is 0";
    }
    if (value < 0.0) {
        return "negative: bids turn negative";
    }
    return {};
}

} // namespace settings_tool
