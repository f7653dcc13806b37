#pragma once

// `helmaro design tension|compression …`: the springs of standard wire that meet the stated
// loads inside the stated space, best first, as a table or as one JSON record per spring.

#include <iosfwd>
#include <span>
#include <string>

namespace helmaro {

// The arguments after "design"; returns 0 when springs were found, 1 when none, 2 for a usage
// error.
int runDesign(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace helmaro
