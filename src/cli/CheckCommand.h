#pragma once

// `helmaro check [--json] [-q] [--kind KIND] [--] FILE...`: each spring file recomputed as its
// calculation window would, reported as text, as one JSON record per file, or not at all.

#include <iosfwd>
#include <span>
#include <string>

namespace helmaro {

// The arguments after "check"; returns the exit status.
int runCheck(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace helmaro
