// Helmaro's entry point. With arguments it runs a headless subcommand, before and without any
// GUI object, so that `helmaro check` works where there is no display; without arguments it
// starts the windows.

#include "cli/CommandLine.h"
#include "ui/print/PrintCommand.h"
#include "ui/windows/Startup.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // A write beyond the process's file size limit then fails and is reported like a full
    // disk, instead of ending the program in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "print") {
        return helmaro::runPrintCommand(argc, argv); // needs Qt, but no display
    }
    if (!args.empty()) {
        return helmaro::runCommandLine(args, std::cout, std::cerr);
    }
    if (!helmaro::displayAvailable()) {
        std::cerr << "helmaro: 画面がありません（DISPLAY も WAYLAND_DISPLAY も未設定）。画面なしで使えるのは "
                     "helmaro check と helmaro print です。\n";
        return 1;
    }
    return helmaro::runWindows(argc, argv);
}
