// The factors as a small text file, one "NAME = VALUE" a line with "#" comments: written by
// export, read back by import.
#pragma once

#include "pricing/multipliers.h"

#include <istream>
#include <ostream>
#include <string>

namespace settings_tool {

// Writes all nine factors, each under the name that finds it again (its list text, or its
// position where the text stands in both lists), with a comment on factors that stand out.
// source names where they came from, in the heading comment.
void WriteFactorsText(std::ostream& out, const pricing::MultiplierTable& table,
                      const std::string& source);

// Reads a text with each of the nine factors exactly once. A line that cannot be read, a
// factor given twice or one missing raises Refusal, one message for each, each with
// "source:LINE:" in front.
pricing::MultiplierTable ReadFactorsText(std::istream& in, const std::string& source);

} // namespace settings_tool
