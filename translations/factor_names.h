// The factors' names (the list entries, the factors window's rows and groups) in the
// program's language.
#pragma once

#include <QString>

namespace bidquill {

// The name the core gives a factor or a group ("Indispensable", "Player status", ...) as the
// loaded translation words it; the name itself where none is loaded.
QString FactorName(const char* name);

} // namespace bidquill
