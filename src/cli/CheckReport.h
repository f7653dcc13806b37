#pragma once

// The two forms of `helmaro check`'s report on one file: a readable Japanese text, laid out
// like the window's result group, and one JSON object on one line for scripts.

#include "cli/SpringCheck.h"

#include <string>
#include <string_view>

namespace helmaro {

// Several lines, each ended by a line break.
std::string textReport(std::string_view path, const SpringCheck& check);

// One line of JSON, ended by a line break:
// {"file", "kind", "results": {name: text} in computation order, "check", "message", "stop"}.
std::string jsonReport(std::string_view path, const SpringCheck& check);

} // namespace helmaro
