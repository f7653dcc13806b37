#include "cli/ReportCommand.h"

#include "cli/CheckOptions.h"

namespace helmaro {

int runReport(const ScannedArguments& arguments, const CommandContext& context)
{
    const auto settings = checkSettingsFrom(arguments);
    if (!settings) {
        return usageError(context.err, "report", settings.error());
    }
    const auto units = unitSystemFrom(arguments);
    if (!units) {
        return usageError(context.err, "report", units.error());
    }
    const std::string author = arguments.value("--author").value_or(std::string());
    const auto draw = [&](SpringKind kind, const std::string& sheetBytes) {
        return context.draw.report(ReportRequest{.kind = kind,
                                                 .sheetBytes = sheetBytes,
                                                 .settings = settings.value(),
                                                 .author = author,
                                                 .extras = {},
                                                 .units = units.value()});
    };
    // Settings the spring refuses would print as messages where the checks' figures belong.
    const auto refuse = [&](SpringKind kind, const DataSheet& sheet) -> std::optional<std::string> {
        const std::vector<std::string> refused =
            refusedSettingMessages(checkSpringSheet(kind, sheet, settings.value()));
        return refused.empty() ? std::nullopt : std::optional<std::string>(refused.front());
    };
    return runPdfCommand("report", arguments, context, draw, translate("CommandLine", "計算書を描けません"),
                         refuse);
}

} // namespace helmaro
