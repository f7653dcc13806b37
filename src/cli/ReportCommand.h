#pragma once

// `helmaro report`: the calculation report of one spring data file as a PDF, headless: read and
// written as `print` does, the engineering checks assuming what the options say.

#include "cli/CommandLine.h"
#include "cli/PrintCommand.h"

namespace helmaro {

inline constexpr OptionSpec kReportOptions[] = {
    {"-o", {}, true, kOutputNeeded}, {"--kind", {}, true},        {"--ends", {}, true},
    {"--end-form", {}, true},        {"--loading", {}, true},     {"--coiling", {}, true},
    {"--frequency", {}, true},       {"--hook-radius", {}, true}, {"--author", {}, true},
};

int runReport(const ScannedArguments& arguments, const CommandContext& context);

} // namespace helmaro
