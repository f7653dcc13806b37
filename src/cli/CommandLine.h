#pragma once

// What `helmaro` does with its arguments before any window exists. The subcommands run
// headless, need no display and follow the habits of command-line tools: -h/--help on each,
// "--" ends the options, "-" is standard input (or output for `print -o -`), reports go to
// standard output and the program's own messages to standard error.
//
//   helmaro check [--json] [-q|--quiet] [--kind KIND] [--] FILE...
//   helmaro print [--kind KIND] -o OUT.pdf|- [--] FILE|-
//   helmaro design tension|compression --P1 P --x1 X ... [--json]
//   helmaro -h|--help | --version

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace helmaro {

inline constexpr int kExitPassed = 0;
inline constexpr int kExitFailed = 1; // a rule broken or a calculation stopped
inline constexpr int kExitUsage = 2;  // a usage error, or a file or output that failed

// The arguments after the program name (at least one; without any, the program starts its
// windows instead); returns the exit status. `print` is not among them: it needs Qt.
int runCommandLine(std::span<const std::string> args, std::ostream& out, std::ostream& err);

std::string usageText();

// Says what is wrong ("helmaro check: …"), then the usage, on `err`; returns kExitUsage.
int usageError(std::ostream& err, std::string_view command, const std::string& problem);

// The value of the option at args[i], given as "--name=value" or as the next argument (then
// `i` moves past it); nullopt when it is missing.
std::optional<std::string> optionValue(std::span<const std::string> args, std::size_t& i);

std::string kindNeededMessage();
std::string unknownOptionMessage(const std::string& option);
std::string unknownArgumentMessage(const std::string& argument);
std::string notASpringFileMessage(const std::string& path);

// The version line, "Helmaro 2.01".
std::string versionText();

} // namespace helmaro
