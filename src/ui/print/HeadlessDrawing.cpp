#include "ui/print/HeadlessDrawing.h"

#include "core/drawing/SpringDrawings.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SpringFile.h"
#include "ui/print/PrintAction.h"
#include "ui/widgets/Resources.h"

#include <QGuiApplication>
#include <iostream>

namespace helmaro {

namespace {

// Only the program's own messages reach standard error: Qt's notes on the offscreen platform
// and the like are dropped, its errors are passed on as the program's.
void qtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "helmaro print: " << message.toStdString() << '\n';
    }
}

} // namespace

std::optional<std::string> drawSpringPdf(int argc, char** argv, SpringKind kind,
                                         const std::string& sheetBytes)
{
    const DataSheet sheet = readSpringFile(sheetBytes);
    qInstallMessageHandler(qtMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    initResources();

    const std::string date = todaysDate();
    // A tension drawing takes the hook kind and direction from the file's own lines, as the
    // tension window holds them after "開く".
    const DrawingContent content =
        kind == SpringKind::Tension
            ? tensionDrawing(sheet, hookKindOfSheet(sheet), hookDirectionOfSheet(sheet), date)
            : compressionDrawing(sheet, date);
    const std::optional<QByteArray> pdf = drawingPdf(content);
    if (!pdf) {
        return std::nullopt;
    }
    return std::string(pdf->constData(), static_cast<std::size_t>(pdf->size()));
}

} // namespace helmaro
