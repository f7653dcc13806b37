#pragma once

// `helmaro check`: recomputes spring data files without a window and reports each, as text
// or one JSON record a line.

#include "cli/CheckOptions.h"
#include "cli/Command.h"

namespace helmaro {

inline constexpr auto kCheckOptions = withCheckSettingOptions(std::array<OptionSpec, 5>{{
    {"--json"},
    {"--quiet", "-q"},
    {"--kind", {}, true},
    {"--checks"},
    kUnitsOption,
}});

int runCheck(const ScannedArguments& arguments, const CommandContext& context);

} // namespace helmaro
