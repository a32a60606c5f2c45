// Another writer of a settings file, for the tests of one that finds the writers' lock held:
// takes the lock of the file named on its command line, says "held" on its output, and holds
// it until its input ends.
#include "settings/settings_file.h"

#include <exception>
#include <iostream>
#include <limits>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lock_holder PATH\n";
        return 2;
    }
    try {
        const settings::SettingsFileReplacement replacement(argv[1]);
        std::cout << "held" << std::endl;
        std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    } catch (const std::exception& error) {
        std::cerr << "lock_holder: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
