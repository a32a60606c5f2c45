// export: the factors as text, for import.
#include "tools/commands.h"
#include "tools/factors_text.h"
#include "tools/settings_reading.h"

namespace settings_tool {

void ExportFactors(const std::string& path, std::ostream& out) {
    WriteFactorsText(out, ReadAllFactors(path), path);
}

} // namespace settings_tool
