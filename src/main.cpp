// Helmaro's entry point. A subcommand runs headless, before and without any GUI object, so that
// `helmaro check` works where there is no display; without arguments, or with spring files to
// open, it starts the windows.

#include "cli/CommandLine.h"
#include "cli/SpringCheck.h"
#include "ui/print/PrintCommand.h"
#include "ui/windows/Startup.h"

#include <algorithm>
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
    // Spring files alone open in the windows, as a file manager passes them; anything else is
    // a subcommand or a usage error.
    const bool springFiles = std::all_of(args.begin(), args.end(), [](const std::string& arg) {
        return !arg.starts_with('-') && helmaro::springKindOfPath(arg).has_value();
    });
    if (!springFiles) {
        return helmaro::runCommandLine(args, std::cout, std::cerr);
    }
    if (!helmaro::displayAvailable()) {
        std::cerr << "helmaro: 画面がありません（DISPLAY も WAYLAND_DISPLAY も未設定）。画面なしで使えるのは "
                     "helmaro check と helmaro print です。\n";
        return 1;
    }
    return helmaro::runWindows(argc, argv, args);
}
