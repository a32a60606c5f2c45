// Finding a factor by the name a user gives: its list text in any case ("indispensable"), or
// its position ("status.0"). "none" stands in both lists and so names no factor on its own.
#pragma once

#include <string>
#include <string_view>

namespace settings_tool {

// Entry k in file order, or raises Refusal saying why the name fits no factor or more
// than one.
int FactorByName(std::string_view name);

// "Indispensable (status.0)", "none (reason.3)": a factor as messages name it.
std::string FactorLabel(int k);

} // namespace settings_tool
