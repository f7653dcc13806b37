#include "cli/CheckCommand.h"

#include "cli/CheckReport.h"
#include "cli/CommandLine.h"
#include "cli/SpringSource.h"
#include "core/sheet/SpringFile.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

namespace helmaro {

namespace {

struct CheckOptions
{
    bool json = false;
    bool quiet = false; // no report at all, whatever the form
    std::optional<SpringKind> kind;
    std::vector<std::string> files;
};

struct Parsed
{
    std::optional<CheckOptions> options;
    int status = kExitPassed; // when there are no options: help was asked for, or the error
};

Parsed parse(std::span<const std::string> args, std::ostream& out, std::ostream& err)
{
    CheckOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg == kStandardStream || arg.empty() || arg.front() != '-') {
            options.files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "-q" || arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "-h" || arg == "--help") {
            out << usageText();
            return {};
        } else if (arg == "--kind" || arg.starts_with("--kind=")) {
            const std::optional<std::string> value = optionValue(args, i);
            options.kind = value ? springKindNamed(*value) : std::nullopt;
            if (!options.kind) {
                return {std::nullopt, usageError(err, "check", kindNeededMessage())};
            }
        } else {
            return {std::nullopt, usageError(err, "check", unknownOptionMessage(arg))};
        }
    }
    if (options.files.empty()) {
        return {std::nullopt, usageError(err, "check", "ばねデータファイルを指定してください")};
    }
    return {std::move(options)};
}

// The kind of each file, before anything is read: from --kind, else from the extension. A
// folder is left to the reading, which says what it is.
std::optional<std::string> unknownKind(const CheckOptions& options)
{
    if (options.kind) {
        return std::nullopt;
    }
    for (const std::string& file : options.files) {
        if (file == kStandardStream) {
            return kindNeededMessage();
        }
        if (!springKindOfPath(file) && !isDirectory(file)) {
            return notASpringFileMessage(file);
        }
    }
    return std::nullopt;
}

} // namespace

int runCheck(std::span<const std::string> args, std::ostream& out, std::ostream& err)
{
    const Parsed parsed = parse(args, out, err);
    if (!parsed.options) {
        return parsed.status;
    }
    const CheckOptions& options = *parsed.options;
    if (const std::optional<std::string> problem = unknownKind(options)) {
        return usageError(err, "check", *problem);
    }

    int status = kExitPassed;
    bool reported = false;
    for (std::size_t index = 0; index < options.files.size(); ++index) {
        const std::string& file = options.files[index];
        const RecordSource source{index, file};
        const auto bytes = readSpringSource(file);
        if (!bytes) {
            const std::string message = unreadableMessage(file, bytes.error());
            err << "helmaro check: " << message << ".\n";
            if (options.json && !options.quiet) {
                out << jsonErrorReport(source, failureCode(bytes.error().problem), message);
            }
            status = std::max(status, kExitUsage);
            continue;
        }
        const SpringKind kind = options.kind ? *options.kind : *springKindOfPath(file);
        const SpringCheck check = checkSpringSheet(kind, readSpringFile(bytes.value()));
        if (options.json && !options.quiet) {
            out << jsonReport(source, check);
        } else if (!options.quiet) {
            out << (reported ? "\n" : "")
                << textReport(file == kStandardStream ? std::string(kStandardInputName) : file, check);
        }
        reported = true;
        if (!check.passed()) {
            status = std::max(status, kExitFailed);
        }
    }
    return status;
}

} // namespace helmaro
