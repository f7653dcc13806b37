// Helmaro's entry point. The subcommands run headless, before and without any GUI object, so
// that `helmaro check` works where there is no display.

#include "cli/CommandLine.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return helmaro::runCommandLine(args, std::cout, std::cerr);
}
