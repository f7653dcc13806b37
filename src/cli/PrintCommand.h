#pragma once

// `helmaro print`: the drawing of one spring data file as a PDF, headless. Reading, checking
// and writing are done here; the drawing itself by the window module (CommandContext). The
// calculation report (`helmaro report`) reads and writes the same way.

#include "cli/CheckOptions.h"
#include "cli/Command.h"
#include "core/sheet/DataSheet.h"

#include <functional>
#include <optional>
#include <string>

namespace helmaro {

inline constexpr std::string_view kOutputNeeded =
    QT_TRANSLATE_NOOP("CommandLine", "-o には出力する PDF のファイル名を指定してください");

inline constexpr OptionSpec kPrintOptions[] = {
    {"-o", {}, true, kOutputNeeded},
    {"--kind", {}, true},
    kUnitsOption,
};

int runPrint(const ScannedArguments& arguments, const CommandContext& context);

// Why a document is not made of a spring, or none: a drawing refuses a spring whose
// calculation refuses one of its values (it would print them as they stand), a report the
// checks' settings that the spring refuses.
using SpringRefusal = std::function<std::optional<std::string>(SpringKind kind, const DataSheet& sheet)>;

// One spring file (or standard input) read as the windows' "開く" reads it, drawn and written
// to -o all or nothing (or to standard output), as `command`; `cannotDraw` is said when the
// drawing fails or is refused. Returns the exit status.
int runPdfCommand(std::string_view command, const ScannedArguments& arguments, const CommandContext& context,
                  const PdfDrawer& draw, std::string_view cannotDraw, const SpringRefusal& refuse);

} // namespace helmaro
