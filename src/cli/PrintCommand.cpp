/*
 * Turns one spring file, or standard input, into a PDF and writes it where -o says. The print
 * command supplies only a drawer and a refusal; runPdfCommand does the rest in a fixed order:
 * arguments, spring kind, output against input, reading, refusal, drawing, writing. A step that
 * fails returns with its message, and the output is not written to until the whole PDF is in
 * memory, so a failed drawing leaves an existing file as it was.
 */
#include "cli/PrintCommand.h"

#include "cli/SpringSource.h"
#include "core/report/CheckSentences.h"
#include "core/sheet/FileAccess.h"
#include "core/sheet/SpringFile.h"

#include <ostream>
#include <unistd.h>

namespace helmaro {

int runPrint(const ScannedArguments& arguments, const CommandContext& context)
{
    const auto units = unitSystemFrom(arguments);
    if (!units) {
        return usageError(context.err, "print", units.error());
    }
    // Captures the units by reference, which holds because runPdfCommand calls it before runPrint
    // returns. A context with no drawing function gives no PDF, and that ends in the plain "cannot
    // draw" message.
    const auto draw = [&](SpringKind kind, const std::string& sheetBytes) -> std::optional<std::string> {
        if (!context.draw.drawing) {
            return std::nullopt;
        }
        ReportRequest request;
        request.kind = kind;
        request.sheetBytes = sheetBytes;
        request.units = units.value();
        return context.draw.drawing(request);
    };
    return runPdfCommand("print", arguments, context, draw, translate("CommandLine", "図面を描けません"),
                         undrawableSentence);
}

int runPdfCommand(std::string_view command, const ScannedArguments& arguments, const CommandContext& context,
                  const PdfDrawer& draw, std::string_view cannotDraw, const SpringRefusal& refuse)
{
    std::ostream& err = context.err;
    const std::string said = "helmaro " + std::string(command) + ": ";
    const auto printUsageError = [&](const std::string& problem) {
        return usageError(err, command, problem);
    };
    if (arguments.operands.size() > 1) {
        return printUsageError(std::string(translate("CommandLine", "ファイルは一つだけ指定してください")));
    }
    const std::optional<std::string> output = arguments.value("-o");
    // An option that was given but empty, as in `-o ""`, is not the same as one left out: the test
    // for a missing output below would let it through.
    if (output && output->empty()) {
        return printUsageError(std::string(translate("CommandLine", kOutputNeeded)));
    }
    if (arguments.operands.empty() || !output) {
        return printUsageError(
            std::string(translate("CommandLine", "ばねデータファイルと -o 出力PDFを指定してください")));
    }
    const std::string& input = arguments.operands.front();

    const auto given = givenKind(arguments);
    if (!given) {
        return printUsageError(given.error());
    }
    // Success may still carry an empty kind, when the input names a folder. The kind must
    // therefore not be dereferenced before the test that follows the read.
    const auto decided = kindOfSource(given.value(), input);
    if (!decided) {
        return printUsageError(decided.error());
    }
    const std::optional<SpringKind> kind = decided.value();

    // The drawing never goes over the spring file it is drawn from, however the two are named,
    // nor over the file standard input reads.
    if (*output != kStandardStream &&
        (input == kStandardStream ? isStandardInputFile(*output) : isSameFile(input, *output))) {
        err << said << sameAsInputMessage(*output) << ".\n";
        return kExitUsage;
    }

    const auto bytes = readSpringSource(input);
    if (!bytes) {
        err << said << unreadableMessage(input, bytes.error()) << ".\n";
        return kExitUsage;
    }
    if (!kind) { // a folder when the kind was decided, a file now
        return printUsageError(notASpringFileMessage(input));
    }
    // The bytes are parsed into a sheet just for the refusal; the drawer gets the same bytes
    // unparsed. A refusal also spares the drawing, so its reason is printed and not a general
    // failure.
    if (const std::optional<std::string> why = refuse(*kind, readSpringFile(bytes.value()))) {
        err << said << cannotDraw << ": " << *why << ".\n";
        return kExitUsage;
    }
    const std::optional<std::string> pdf = draw(*kind, bytes.value());
    if (!pdf) {
        err << said << cannotDraw << ".\n";
        // Shares its exit status with a refused spring, an unreadable input and a failed write, so
        // a script can tell these apart only by the message.
        return kExitUsage;
    }
    if (*output == kStandardStream) {
        if (const std::optional<FileFailure> failure = writeStream(STDOUT_FILENO, *pdf)) {
            err << cannotWriteStandardOutput() << bracketedCause(failure->problem) << ".\n";
            return kExitUsage;
        }
        return kExitPassed;
    }
    if (const std::optional<FileFailure> failure = replaceFile(*output, *pdf)) {
        err << said << cannotCreateMessage(*output, *failure, Detail::EveryCause) << ".\n";
        return kExitUsage;
    }
    return kExitPassed;
}

} // namespace helmaro
