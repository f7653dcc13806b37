/*
 * Runs the check over a list of spring files and folds the outcomes into one exit status. The
 * arguments are settled first: a bad option value, or a file whose kind cannot be decided, returns
 * a usage error before any file is read or reported. After that each file stands alone; it is
 * read, checked and reported in the order given, and a failure is told on the error stream while
 * the loop goes on. The status only rises, so the worst file decides it.
 */
#include "cli/CheckCommand.h"

#include "cli/CheckOptions.h"
#include "cli/CheckReport.h"
#include "cli/Command.h"
#include "cli/SpringSource.h"
#include "core/calc/NumberText.h"
#include "core/sheet/SpringFile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

namespace helmaro {

namespace {

// What the engineering checks assume, when they were asked for; the usage error otherwise.
Expected<std::optional<CheckSettings>, std::string> checkSettingsOf(const ScannedArguments& arguments)
{
    // A setting given without --checks would have no effect, so the first one found, in table
    // order, is refused instead of being silently ignored.
    if (!arguments.has("--checks")) {
        for (const OptionSpec& option : kCheckSettingOptions) {
            if (arguments.has(option.name)) {
                return Unexpected(filledIn(translate("CommandLine", "%1 は --checks と共に指定してください"),
                                           {option.name}));
            }
        }
        // This is a success holding an empty optional: no checks were asked for, which differs
        // from asking for them with every setting at its default.
        return std::optional<CheckSettings>();
    }
    const auto settings = checkSettingsFrom(arguments);
    if (!settings) {
        return Unexpected(settings.error());
    }
    return std::optional<CheckSettings>(settings.value());
}

} // namespace

int runCheck(const ScannedArguments& arguments, const CommandContext& context)
{
    std::ostream& out = context.out;
    std::ostream& err = context.err;
    const bool json = arguments.has("--json");
    const bool quiet = arguments.has("--quiet"); // no report at all, whatever the form
    const std::vector<std::string>& files = arguments.operands;
    const auto given = givenKind(arguments);
    if (!given) {
        return usageError(err, "check", given.error());
    }
    if (files.empty()) {
        return usageError(err, "check",
                          std::string(translate("CommandLine", "ばねデータファイルを指定してください")));
    }
    const auto settings = checkSettingsOf(arguments);
    if (!settings) {
        return usageError(err, "check", settings.error());
    }
    // The JSON records keep the program's kgf (their keys name the unit) whatever the units.
    const auto units = unitSystemFrom(arguments);
    if (!units) {
        return usageError(err, "check", units.error());
    }
    // Each file's kind, decided once before anything is read.
    std::vector<std::optional<SpringKind>> kinds;
    // One entry is pushed for each file, empty ones included, so kinds[index] in the later loop
    // belongs to files[index].
    for (const std::string& file : files) {
        const auto kind = kindOfSource(given.value(), file);
        if (!kind) {
            return usageError(err, "check", kind.error());
        }
        kinds.push_back(kind.value());
    }

    int status = kExitPassed;
    bool reported = false;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::string& file = files[index];
        const RecordSource source{index, file};
        const auto bytes = readSpringSource(file);
        if (!bytes) {
            const std::string message = unreadableMessage(file, bytes.error());
            err << "helmaro check: " << message << ".\n";
            if (json && !quiet) {
                out << jsonErrorReport(source, failureCode(bytes.error().problem), message);
            }
            // A usage failure outranks a failed check: one file that breaks a rule (1) and one
            // that cannot be read (2) give 2 in either order.
            status = std::max(status, kExitUsage);
            continue;
        }
        const std::optional<SpringKind> kind = kinds[index];
        if (!kind) { // a folder when the kinds were decided, a file now
            err << "helmaro check: " << notASpringFileMessage(file) << ".\n";
            status = std::max(status, kExitUsage);
            continue;
        }
        const SpringCheck check = checkSpringSheet(*kind, readSpringFile(bytes.value()), settings.value());
        if (json && !quiet) {
            out << jsonReport(source, check);
        } else if (!quiet) {
            // The blank line goes between two text reports; a file skipped by continue leaves
            // reported as it was, so the first report printed has none above it.
            out << (reported ? "\n" : "") << textReport(shownSourceName(file), check, units.value());
        }
        reported = true;
        // Refused settings are told even with --quiet, and they raise the status to 2 although the
        // file's report has already been written.
        for (const std::string& refused : refusedSettingMessages(check)) {
            err << "helmaro check: " << shownSourceName(file) << ": " << refused << ".\n";
            status = std::max(status, kExitUsage);
        }
        if (!check.passed()) {
            status = std::max(status, kExitFailed);
        }
    }
    return status;
}

} // namespace helmaro
