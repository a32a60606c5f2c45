// A factor's value as text: read from a decimal as the nearest binary64, written as the
// shortest decimal that reads back to the same bits; and what a value means for the bids.
#pragma once

#include <string>
#include <string_view>

namespace settings_tool {

// The binary64 nearest to a decimal number such as "3.46", "-1", "2.5e3" (so "3.46" gives
// the same bits as the default). Raises Refusal for anything else, infinities and "nan"
// included, and for a number beyond the range of binary64.
double ParseFactorValue(std::string_view text);

// The shortest decimal that reads back to the same value: "3.46", "1", "5e-324", "nan".
std::string FactorText(const double& value);

// Empty for a factor that gives ordinary bids; else why it stands out: one that can never
// give a bid (not a number, infinite), or a negative or zero one.
std::string FactorMark(const double& value);

} // namespace settings_tool
