#include "cli/PrintCommand.h"

#include "cli/SpringSource.h"
#include "core/sheet/FileAccess.h"

#include <ostream>
#include <unistd.h>

namespace helmaro {

namespace {

int printUsageError(const CommandContext& context, const std::string& problem)
{
    return usageError(context.err, "print", problem);
}

} // namespace

int runPrint(const ScannedArguments& arguments, const CommandContext& context)
{
    std::ostream& err = context.err;
    if (arguments.operands.size() > 1) {
        return printUsageError(context, "ファイルは一つだけ指定してください");
    }
    const std::optional<std::string> output = arguments.value("-o");
    if (output && output->empty()) {
        return printUsageError(context, std::string(kOutputNeeded));
    }
    if (arguments.operands.empty() || !output) {
        return printUsageError(context, "ばねデータファイルと -o 出力PDFを指定してください");
    }
    const std::string& input = arguments.operands.front();

    const auto given = givenKind(arguments);
    if (!given) {
        return printUsageError(context, given.error());
    }
    const auto decided = kindOfSource(given.value(), input);
    if (!decided) {
        return printUsageError(context, decided.error());
    }
    const std::optional<SpringKind> kind = decided.value();

    // The drawing never goes over the spring file it is drawn from, however the two are named.
    if (input != kStandardStream && *output != kStandardStream && isSameFile(input, *output)) {
        err << "helmaro print: " << sameAsInputMessage(*output) << ".\n";
        return kExitUsage;
    }

    const auto bytes = readSpringSource(input);
    if (!bytes) {
        err << "helmaro print: " << unreadableMessage(input, bytes.error()) << ".\n";
        return kExitUsage;
    }
    if (!kind) { // a folder when the kind was decided, a file now
        return printUsageError(context, notASpringFileMessage(input));
    }
    const std::optional<std::string> pdf = context.drawPdf(*kind, bytes.value());
    if (!pdf) {
        err << "helmaro print: 図面を描けません.\n";
        return kExitUsage;
    }
    if (*output == kStandardStream) {
        if (const std::optional<FileFailure> failure = writeStream(STDOUT_FILENO, *pdf)) {
            err << "helmaro: 標準出力に書き込めません" << bracketedCause(failure->problem) << ".\n";
            return kExitUsage;
        }
        return kExitPassed;
    }
    if (const std::optional<FileFailure> failure = replaceFile(*output, *pdf)) {
        err << "helmaro print: " << cannotCreateMessage(*output, *failure, Detail::EveryCause) << ".\n";
        return kExitUsage;
    }
    return kExitPassed;
}

} // namespace helmaro
