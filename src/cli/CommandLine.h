#pragma once

// What `helmaro` does with its arguments before any window exists. Subcommands run headless:
// they need no display and start no GUI.
//
//   helmaro check [--json] FILE...   check spring data files
//   helmaro --help | --version

#include <iosfwd>
#include <span>
#include <string>

namespace helmaro {

inline constexpr int kExitPassed = 0;
inline constexpr int kExitFailed = 1; // a rule broken or a calculation stopped
inline constexpr int kExitUsage = 2;  // a usage error or a file that cannot be read

// The arguments after the program name (at least one; without any, the program starts its
// windows instead); returns the exit status.
int runCommandLine(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// `helmaro check`: the arguments after "check".
int runCheck(std::span<const std::string> args, std::ostream& out, std::ostream& err);

std::string usageText();

struct FileFailure;

// The usage error for a file that is neither .Tsp nor .Csp.
std::string notASpringFileMessage(const std::string& path);

// How a command reports a file it cannot read: the windows' message, with the file named in
// front where that message names none.
std::string unreadableFileMessage(const std::string& path, const FileFailure& failure);

} // namespace helmaro
