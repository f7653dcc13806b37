#pragma once

// `helmaro report`: the calculation report of one spring data file as a PDF, headless: read and
// written as `print` does, the engineering checks assuming what the options say.

#include "cli/CheckOptions.h"
#include "cli/Command.h"
#include "cli/PrintCommand.h"

namespace helmaro {

inline constexpr auto kReportOptions = withCheckSettingOptions(std::array<OptionSpec, 4>{{
    {"-o", {}, true, kOutputNeeded},
    {"--kind", {}, true},
    {"--author", {}, true},
    kUnitsOption,
}});

int runReport(const ScannedArguments& arguments, const CommandContext& context);

} // namespace helmaro
