#pragma once

// `helmaro print`: the drawing of one spring data file as a PDF, headless. Reading, checking
// and writing are done here; the drawing itself by the window module (CommandContext). The
// calculation report (`helmaro report`) reads and writes the same way.

#include "cli/CommandLine.h"

namespace helmaro {

inline constexpr std::string_view kOutputNeeded =
    QT_TRANSLATE_NOOP("CommandLine", "-o には出力する PDF のファイル名を指定してください");

inline constexpr OptionSpec kPrintOptions[] = {
    {"-o", {}, true, kOutputNeeded},
    {"--kind", {}, true},
};

int runPrint(const ScannedArguments& arguments, const CommandContext& context);

// One spring file (or standard input) read as the windows' "開く" reads it, drawn and written
// to -o all or nothing (or to standard output), as `command`; `cannotDraw` is said when the
// drawing fails. Returns the exit status.
int runPdfCommand(std::string_view command, const ScannedArguments& arguments, const CommandContext& context,
                  const PdfDrawer& draw, std::string_view cannotDraw);

} // namespace helmaro
