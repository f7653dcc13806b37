#pragma once

// `helmaro print`: the drawing of one spring data file as a PDF, headless. Reading, checking
// and writing are done here; the drawing itself by the window module (CommandContext).

#include "cli/CommandLine.h"

namespace helmaro {

inline constexpr std::string_view kOutputNeeded = "-o には出力する PDF のファイル名を指定してください";

inline constexpr OptionSpec kPrintOptions[] = {
    {"-o", {}, true, kOutputNeeded},
    {"--kind", {}, true},
};

int runPrint(const ScannedArguments& arguments, const CommandContext& context);

} // namespace helmaro
