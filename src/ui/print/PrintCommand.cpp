#include "ui/print/PrintCommand.h"

#include "cli/CommandLine.h"
#include "cli/SpringCheck.h"
#include "core/drawing/SpringDrawings.h"
#include "core/sheet/FileAccess.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SpringFile.h"
#include "ui/print/PrintAction.h"
#include "ui/widgets/Resources.h"

#include <QGuiApplication>
#include <iostream>

namespace helmaro {

namespace {

int usageError(const std::string& problem)
{
    std::cerr << "helmaro print: " << problem << "\n\n" << usageText();
    return kExitUsage;
}

} // namespace

int runPrintCommand(int argc, char** argv)
{
    // Paths stay the bytes they were given, whatever their encoding.
    std::string input;
    std::string output;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o") {
            if (i + 1 == argc) {
                return usageError("-o には出力する PDF のファイル名を指定してください");
            }
            output = argv[++i];
        } else if (arg.size() > 1 && arg.front() == '-') {
            return usageError("不明なオプションです: " + arg);
        } else if (input.empty()) {
            input = arg;
        } else {
            return usageError("ファイルは一つだけ指定してください");
        }
    }
    if (input.empty() || output.empty()) {
        return usageError("ばねデータファイルと -o 出力PDFを指定してください");
    }
    const std::optional<SpringKind> kind = springKindOfPath(input);
    if (!kind) {
        return usageError(notASpringFileMessage(input));
    }

    const auto bytes = readRegularFile(input, kLargestSpringFile);
    if (!bytes) {
        std::cerr << "helmaro print: " << unreadableFileMessage(input, bytes.error()) << ".\n";
        return kExitUsage;
    }
    const DataSheet sheet = readSpringFile(bytes.value());

    // No window is ever shown: the page is drawn on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    initResources();

    const std::string date = todaysDate();
    // A tension drawing takes the hook kind and direction from the file's own lines, as the
    // tension window holds them after "開く".
    const DrawingContent content =
        *kind == SpringKind::Tension
            ? tensionDrawing(sheet, hookKindOfSheet(sheet), hookDirectionOfSheet(sheet), date)
            : compressionDrawing(sheet, date);
    const std::optional<QByteArray> pdf = drawingPdf(content);
    const std::optional<FileFailure> failure =
        pdf ? replaceFile(output, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())))
            : FileFailure{FileProblem::Other};
    if (failure) {
        std::cerr << "helmaro print: " << cannotCreateMessage(output, *failure) << ".\n";
        return kExitUsage;
    }
    return kExitPassed;
}

} // namespace helmaro
