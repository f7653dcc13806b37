/*
 * Carries out the print subcommand from its arguments to an exit status. The arguments are checked
 * and the spring's kind is settled first, then the source is read, and only after that is Qt
 * started to draw the page, so a wrong argument or an unreadable source ends the command before an
 * application object exists. The output is written last, from a document already complete in
 * memory, so a failure in an earlier step leaves an existing output file as it was.
 */
#include "ui/print/PrintCommand.h"

#include "cli/CommandLine.h"
#include "cli/SpringSource.h"
#include "core/drawing/SpringDrawings.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SpringFile.h"
#include "ui/print/PrintAction.h"
#include "ui/widgets/Resources.h"

#include <QGuiApplication>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace helmaro {

namespace {

// An empty input or output means that none was given. After parse has succeeded both are filled,
// and the kind is missing only when the input names a directory.
struct PrintOptions
{
    std::string input;
    std::string output;
    std::optional<SpringKind> kind;
};

// Only the program's own messages reach standard error: Qt's notes on the offscreen platform
// and the like are dropped, its errors are passed on as the program's.
void qtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "helmaro print: " << message.toStdString() << '\n';
    }
}

// Returns nullopt whenever the command should end at once, with the exit status in `status`. That
// covers the help text too, which ends with kExitPassed, so nullopt alone does not mean an error.
std::optional<PrintOptions> parse(std::span<const std::string> args, int& status)
{
    PrintOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // After "--" an argument with a leading dash is a file as well: "-- -a.Tsp" gives the
        // input "-a.Tsp". An empty argument also lands here; it leaves the input empty, and the
        // check after the loop refuses it.
        if (optionsEnded || arg == kStandardStream || arg.empty() || arg.front() != '-') {
            if (!options.input.empty()) {
                status = usageError(std::cerr, "print", "ファイルは一つだけ指定してください");
                return std::nullopt;
            }
            options.input = arg;
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            std::cout << usageText();
            status = kExitPassed;
            return std::nullopt;
        } else if (arg == "-o" || arg.starts_with("-o=")) {
            const std::optional<std::string> value = optionValue(args, i);
            if (!value || value->empty()) {
                status = usageError(std::cerr, "print", "-o には出力する PDF のファイル名を指定してください");
                return std::nullopt;
            }
            // A repeated -o replaces the earlier one, whereas a second input file is refused.
            options.output = *value;
        } else if (arg == "--kind" || arg.starts_with("--kind=")) {
            const std::optional<std::string> value = optionValue(args, i);
            // A missing value and an unknown name both end as nullopt and share one message.
            options.kind = value ? springKindNamed(*value) : std::nullopt;
            if (!options.kind) {
                status = usageError(std::cerr, "print", kindNeededMessage());
                return std::nullopt;
            }
        } else {
            status = usageError(std::cerr, "print", unknownOptionMessage(arg));
            return std::nullopt;
        }
    }
    if (options.input.empty() || options.output.empty()) {
        status = usageError(std::cerr, "print", "ばねデータファイルと -o 出力PDFを指定してください");
        return std::nullopt;
    }
    if (!options.kind) {
        // A kind given with --kind wins over the file's name. Standard input has no name to take a
        // kind from, so there the option is required.
        options.kind = options.input == kStandardStream ? std::nullopt : springKindOfPath(options.input);
        std::error_code ignored;
        // A directory passes without a kind, so that it is not reported as a file of the wrong
        // type. The error_code overload keeps a path that cannot be examined from throwing.
        if (!options.kind && !std::filesystem::is_directory(options.input, ignored)) {
            status = usageError(std::cerr, "print",
                                options.input == kStandardStream ? kindNeededMessage()
                                                                 : notASpringFileMessage(options.input));
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int runPrintCommand(int argc, char** argv)
{
    // Paths stay the bytes they were given, whatever their encoding.
    const std::vector<std::string> args(argv + 2, argv + argc);
    int status = kExitUsage;
    const std::optional<PrintOptions> options = parse(args, status);
    if (!options) {
        return status;
    }
    // The drawing never goes over the spring file it is drawn from, however the two are named.
    if (options->input != kStandardStream && options->output != kStandardStream &&
        isSameFile(options->input, options->output)) {
        std::cerr << "helmaro print: " << sameAsInputMessage(options->output) << ".\n";
        return kExitUsage;
    }

    // For a directory the kind is still empty here, and it is dereferenced further down, so the
    // command relies on the read to turn a directory away.
    const auto bytes = readSpringSource(options->input);
    if (!bytes) {
        std::cerr << "helmaro print: " << unreadableMessage(options->input, bytes.error()) << ".\n";
        return kExitUsage;
    }
    const DataSheet sheet = readSpringFile(bytes.value());

    // No window is ever shown: the page is drawn on the offscreen platform.
    qInstallMessageHandler(qtMessages);
    // The platform is chosen while QGuiApplication is being constructed, so the variable has to be
    // set before that line. The application then lives to the end of the function, as fonts and
    // painting need it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    initResources();

    const std::string date = todaysDate();
    // A tension drawing takes the hook kind and direction from the file's own lines, as the
    // tension window holds them after "開く".
    const DrawingContent content =
        *options->kind == SpringKind::Tension
            ? tensionDrawing(sheet, hookKindOfSheet(sheet), hookDirectionOfSheet(sheet), date)
            : compressionDrawing(sheet, date);
    const std::optional<QByteArray> pdf = drawingPdf(content);
    if (!pdf) {
        std::cerr << "helmaro print: 図面を描けません.\n";
        return kExitUsage;
    }
    // The view borrows the bytes of `pdf`, which must stay unchanged until they are written. The
    // length is passed because PDF data may contain zero bytes.
    const std::string_view pdfBytes(pdf->constData(), static_cast<std::size_t>(pdf->size()));
    if (options->output == kStandardStream) {
        // writeStream and replaceFile return a failure, so a value in either condition is the
        // error case and an empty optional means that the bytes were written.
        if (const std::optional<FileFailure> failure = writeStream(STDOUT_FILENO, pdfBytes)) {
            std::cerr << "helmaro: 標準出力に書き込めません" << bracketedCause(failure->problem) << ".\n";
            return kExitUsage;
        }
        return kExitPassed;
    }
    if (const std::optional<FileFailure> failure = replaceFile(options->output, pdfBytes)) {
        std::cerr << "helmaro print: " << cannotCreateMessage(options->output, *failure, Detail::EveryCause)
                  << ".\n";
        return kExitUsage;
    }
    return kExitPassed;
}

} // namespace helmaro
