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

CheckOptions optionsOf(const ScannedArguments& arguments)
{
    CheckOptions options;
    options.json = arguments.has("--json");
    options.quiet = arguments.has("--quiet");
    options.files = arguments.operands;
    return options;
}

// The kind of each file, decided once before anything is read: from --kind, else from the
// extension. A folder has none; the reading says what it is.
Expected<std::vector<std::optional<SpringKind>>, std::string> kindsOf(const CheckOptions& options)
{
    std::vector<std::optional<SpringKind>> kinds;
    for (const std::string& file : options.files) {
        std::optional<SpringKind> kind = options.kind;
        if (!kind && file == kStandardStream) {
            return Unexpected(kindNeededMessage());
        }
        if (!kind) {
            kind = springKindOfPath(file);
            if (!kind && !isDirectory(file)) {
                return Unexpected(notASpringFileMessage(file));
            }
        }
        kinds.push_back(kind);
    }
    return kinds;
}

} // namespace

int runCheck(const ScannedArguments& arguments, const CommandContext& context)
{
    std::ostream& out = context.out;
    std::ostream& err = context.err;
    CheckOptions options = optionsOf(arguments);
    if (const std::optional<std::string> kind = arguments.value("--kind")) {
        options.kind = springKindNamed(*kind);
        if (!options.kind) {
            return usageError(err, "check", kindNeededMessage());
        }
    }
    if (options.files.empty()) {
        return usageError(err, "check", "ばねデータファイルを指定してください");
    }
    const auto kinds = kindsOf(options);
    if (!kinds) {
        return usageError(err, "check", kinds.error());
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
        const std::optional<SpringKind> kind = kinds.value()[index];
        if (!kind) { // a folder when the kinds were decided, a file now
            err << "helmaro check: " << notASpringFileMessage(file) << ".\n";
            status = std::max(status, kExitUsage);
            continue;
        }
        const SpringCheck check = checkSpringSheet(*kind, readSpringFile(bytes.value()));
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
