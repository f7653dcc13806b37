/*
 * Makes the calculation report by gathering what only a report needs, then handing a drawer and a
 * refusal to runPdfCommand, which reads the spring and writes the PDF. Both closures capture the
 * locals by reference and are called before runReport returns. They use the same check settings,
 * so a spring is judged on the very settings its report would be drawn with.
 */
#include "cli/ReportCommand.h"

#include "cli/CheckOptions.h"
#include "cli/SpringSource.h"
#include "core/sheet/CompanionFile.h"

#include <ostream>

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
    // The maker's extras beside the spring file; one that is there but not read is said, and the
    // report is made without them.
    MakerExtras extras;
    // Standard input has no path, so no companion is looked for. The number of operands is not
    // checked yet: none skips this block and a second one is ignored, since runPdfCommand reports
    // both cases.
    if (!arguments.operands.empty() && arguments.operands.front() != kStandardStream) {
        const std::string& input = arguments.operands.front();
        const Companion companion = readCompanion(input);
        const std::string companionPath = companionPathOf(input);
        // runPdfCommand compares the output with the spring file only, so the companion needs its
        // own test here. Comparing the paths as text works even where no companion file exists.
        if (const std::optional<std::string> output = arguments.value("-o");
            output && *output != kStandardStream &&
            (*output == companionPath || isSameFile(companionPath, *output))) {
            context.err << "helmaro report: " << sameAsInputMessage(*output) << ".\n";
            return kExitUsage;
        }
        if (const std::optional<std::string> problem = companionProblem(companion, companionPath)) {
            // Only a notice: the command goes on, and its exit status does not change.
            context.err << "helmaro report: " << *problem << ".\n";
        }
        extras = companion.extras;
    }
    const std::string author = arguments.value("--author").value_or(std::string());
    const auto draw = [&](SpringKind kind, const std::string& sheetBytes) {
        return context.draw.report(ReportRequest{.kind = kind,
                                                 .sheetBytes = sheetBytes,
                                                 .settings = settings.value(),
                                                 .author = author,
                                                 .extras = extras,
                                                 .units = units.value()});
    };
    // Settings the spring refuses would print as messages where the checks' figures belong.
    const auto refuse = [&](SpringKind kind, const DataSheet& sheet) -> std::optional<std::string> {
        // The check is run here for its refused settings alone. Only the first is passed on, as
        // the one reason runPdfCommand prints; the user meets the next after correcting it.
        const std::vector<std::string> refused =
            refusedSettingMessages(checkSpringSheet(kind, sheet, settings.value()));
        return refused.empty() ? std::nullopt : std::optional<std::string>(refused.front());
    };
    return runPdfCommand("report", arguments, context, draw, translate("CommandLine", "計算書を描けません"),
                         refuse);
}

} // namespace helmaro
