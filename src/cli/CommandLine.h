#pragma once

// What `helmaro` does with its arguments before any window exists. The subcommands run
// headless, need no display and follow the habits of command-line tools: -h/--help on each,
// "--" ends the options, "-" is standard input (or output for `print -o -`), reports go to
// standard output and the program's own messages to standard error.
//
//   helmaro check [--json] [-q|--quiet] [--kind KIND] [--] FILE...
//   helmaro print [--kind KIND] -o OUT.pdf|- [--] FILE|-
//   helmaro report [--kind KIND] [check options] [--author NAME] -o OUT.pdf|- [--] FILE|-
//   helmaro design tension|compression --P1 P --x1 X ... [--json]
//   helmaro -h|--help | --version

#include "cli/Command.h"

#include <iosfwd>
#include <span>
#include <string>

namespace helmaro {

// The arguments after the program name (at least one; without any, the program starts its
// windows instead); returns the exit status. `draw` is what `print` and `report` draw with.
int runCommandLine(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                   PdfDrawers draw = {});

// The usage, assembled from the command table.
std::string usageText();

// The version line, "Helmaro 2.01".
std::string versionText();

} // namespace helmaro
