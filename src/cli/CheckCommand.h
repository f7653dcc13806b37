#pragma once

// `helmaro check`: recomputes spring data files without a window and reports each, as text
// or one JSON record a line.

#include "cli/CommandLine.h"

namespace helmaro {

inline constexpr OptionSpec kCheckOptions[] = {
    {"--json"},
    {"--quiet", "-q"},
    {"--kind", {}, true},
    {"--checks"},
    {"--ends", {}, true},
    {"--end-form", {}, true},
    {"--loading", {}, true},
    {"--coiling", {}, true},
    {"--frequency", {}, true},
    {"--hook-radius", {}, true},
};

int runCheck(const ScannedArguments& arguments, const CommandContext& context);

} // namespace helmaro
