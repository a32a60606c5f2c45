// Build tool: writes the default settings file into the directory given, with the same
// routine as the window's maintenance button, so the installed defaults are our own output.
#include "pricing/multipliers.h"
#include "settings/settings_file.h"

#include <cstdio>
#include <exception>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    if (::chdir(argv[1]) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    try {
        settings::WriteDefaultMultipliers();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
