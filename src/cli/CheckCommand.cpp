#include "cli/CheckCommand.h"

#include "cli/CheckReport.h"
#include "cli/CommandLine.h"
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

// A choice named on the command line, or the usage error.
template <class Choice, std::size_t N>
Expected<Choice, std::string> chosen(const ScannedArguments& arguments, std::string_view option,
                                     const std::array<ChoiceName<Choice>, N>& names, Choice fallback)
{
    const std::optional<std::string> given = arguments.value(option);
    if (!given) {
        return fallback;
    }
    std::string list;
    for (const auto& named : names) {
        if (named.name == *given) {
            return named.choice;
        }
        list += (list.empty() ? "" : "、") + std::string(named.name);
    }
    return Unexpected(std::string(option) + " は " + list + " のいずれかにしてください: " + *given);
}

// A positive number given on the command line, or the usage error.
Expected<std::optional<Extended>, std::string> positive(const ScannedArguments& arguments,
                                                        std::string_view option)
{
    const std::optional<std::string> given = arguments.value(option);
    if (!given) {
        return std::optional<Extended>();
    }
    const std::optional<Extended> number = parseNumberText(*given);
    if (!number || !(*number > 0)) {
        return Unexpected(std::string(option) + " は正の数にしてください: " + *given);
    }
    return number;
}

// What the engineering checks assume, when they were asked for; the usage error otherwise.
Expected<std::optional<CheckSettings>, std::string> checkSettingsOf(const ScannedArguments& arguments)
{
    constexpr std::string_view kCheckOptions[] = {"--ends",    "--end-form",  "--loading",
                                                  "--coiling", "--frequency", "--hook-radius"};
    if (!arguments.has("--checks")) {
        for (const std::string_view option : kCheckOptions) {
            if (arguments.has(option)) {
                return Unexpected(std::string(option) + " は --checks と共に指定してください");
            }
        }
        return std::optional<CheckSettings>();
    }
    CheckSettings settings;
    if (const std::optional<std::string> ends = arguments.value("--ends")) {
        const std::optional<Extended> number = parseNumberText(*ends);
        if (!number || *number != std::round(*number) || *number < 1 || *number > 5) {
            return Unexpected("--ends は 1 から 5 の端部条件にしてください: " + *ends);
        }
        settings.endCondition = static_cast<int>(*number);
    }
    const auto endForm = chosen(arguments, "--end-form", kEndForms, settings.endForm);
    const auto loading = chosen(arguments, "--loading", kLoadings, settings.loading);
    const auto coiling = chosen(arguments, "--coiling", kCoilings, settings.coiling);
    const auto frequency = positive(arguments, "--frequency");
    const auto radius = positive(arguments, "--hook-radius");
    for (const std::string* problem :
         {endForm ? nullptr : &endForm.error(), loading ? nullptr : &loading.error(),
          coiling ? nullptr : &coiling.error(), frequency ? nullptr : &frequency.error(),
          radius ? nullptr : &radius.error()}) {
        if (problem) {
            return Unexpected(*problem);
        }
    }
    settings.endForm = endForm.value();
    settings.loading = loading.value();
    settings.coiling = coiling.value();
    settings.forcingFrequency = frequency.value();
    settings.hookBendRadius = radius.value();
    return std::optional<CheckSettings>(settings);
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
        return usageError(err, "check", "ばねデータファイルを指定してください");
    }
    const auto settings = checkSettingsOf(arguments);
    if (!settings) {
        return usageError(err, "check", settings.error());
    }
    // Each file's kind, decided once before anything is read.
    std::vector<std::optional<SpringKind>> kinds;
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
            out << (reported ? "\n" : "") << textReport(shownSourceName(file), check);
        }
        reported = true;
        if (!check.passed()) {
            status = std::max(status, kExitFailed);
        }
    }
    return status;
}

} // namespace helmaro
