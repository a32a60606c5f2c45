// bidquill-settings: see and change the factors in Bidquill's settings file.
#include "tools/settings_command.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    return settings_tool::RunSettingsCommand(words, std::cin, std::cout, std::cerr,
                                             settings_tool::ProcessEnvironment);
}
