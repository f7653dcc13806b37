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
// and the like are dropped, its errors are passed on as the command's.
const char* g_command = "print";

void qtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "helmaro " << g_command << ": " << message.toStdString() << '\n';
    }
}

// Qt without a display, for the time of one drawing.
class HeadlessQt
{
public:
    HeadlessQt(int& argc, char** argv, const char* command)
    {
        g_command = command;
        qInstallMessageHandler(qtMessages);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application.emplace(argc, argv);
        initResources();
    }

private:
    std::optional<QGuiApplication> m_application;
};

std::string pdfBytes(const QByteArray& pdf)
{
    return std::string(pdf.constData(), static_cast<std::size_t>(pdf.size()));
}

} // namespace

std::optional<std::string> drawReportPdf(int argc, char** argv, const ReportRequest& request)
{
    const HeadlessQt qt(argc, argv, "report");
    ReportContent content =
        calculationReport(request.kind, readSpringFile(request.sheetBytes), request.settings, todaysDate());
    content.author = request.author;
    const std::optional<QByteArray> pdf = reportPdf(content);
    if (!pdf) {
        return std::nullopt;
    }
    return pdfBytes(*pdf);
}

std::optional<std::string> drawSpringPdf(int argc, char** argv, SpringKind kind,
                                         const std::string& sheetBytes)
{
    const DataSheet sheet = readSpringFile(sheetBytes);
    const HeadlessQt qt(argc, argv, "print");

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
    return pdfBytes(*pdf);
}

} // namespace helmaro
