#pragma once

// What every subcommand is built from and shares: its row in the command table, the context it
// runs with, the exit codes and the messages all of them give. The commands include this, and
// only the command line (CommandLine.h) includes the commands.

#include "cli/OptionScanner.h"
#include "core/report/CalculationReport.h"
#include "core/sheet/SpringKind.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace helmaro {

inline constexpr int kExitPassed = 0;
inline constexpr int kExitFailed = 1; // a rule broken or a calculation stopped
inline constexpr int kExitUsage = 2;  // a usage error, or a file or output that failed

// What `print` needs of the window module, which the program loads only then: the drawing of
// a spring data file's bytes as PDF bytes; nothing when it cannot be drawn. (`report` draws
// through the same shape, its settings bound in.)
using PdfDrawer = std::function<std::optional<std::string>(SpringKind kind, const std::string& sheetBytes)>;

// What `report` needs of the window module: the calculation report of a spring data file's
// bytes, with the checks' settings, as PDF bytes; nothing when it cannot be drawn.
using ReportDrawer = std::function<std::optional<std::string>(const ReportRequest& request)>;

// What the window module draws for the commands (both empty in a build without Qt): the
// drawing takes the kind, the file's bytes and the units of the request.
struct PdfDrawers
{
    ReportDrawer drawing;
    ReportDrawer report;
};

// What a command runs with: the streams, and the window module's drawings where the command
// needs them.
struct CommandContext
{
    std::ostream& out;
    std::ostream& err;
    PdfDrawers draw;
};

// A subcommand: its name, its options for the scanner, what it runs, whether it needs the
// window module, and its part of the usage text (its synopsis among the commands, and the
// section that explains its options: a text, or made from the command's table of options).
struct Command
{
    std::string_view name;
    std::span<const OptionSpec> options;
    int (*run)(const ScannedArguments& arguments, const CommandContext& context);
    bool needsWindowModule;
    std::string_view synopsis;
    std::string_view optionHelp;
    std::string (*madeOptionHelp)() = nullptr; // in place of optionHelp
};

// Says what is wrong ("helmaro check: …"), then the usage, on `err`; returns kExitUsage.
int usageError(std::ostream& err, std::string_view command, const std::string& problem);

// One option's line of the usage: the option and its value at the margin, then the words from
// the usage's column, their later lines under the first; the words said of the kinds it serves
// ("圧縮ばね: …") and followed by what it is when left out, if anything.
std::string optionUsageLine(std::string_view option, std::string_view value, KindsServed kinds,
                            std::string_view words, std::string_view unlessGiven);

// The start of the message for a report or a PDF that standard output would not take.
std::string_view cannotWriteStandardOutput();

std::string kindNeededMessage();
std::string unknownOptionMessage(const std::string& option);
std::string unknownArgumentMessage(const std::string& argument);
std::string notASpringFileMessage(const std::string& path);

} // namespace helmaro
