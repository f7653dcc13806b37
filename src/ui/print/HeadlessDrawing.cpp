#include "ui/print/HeadlessDrawing.h"

#include "core/drawing/SpringDrawings.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SpringFile.h"
#include "core/text/Translation.h"
#include "ui/print/PrintAction.h"
#include "ui/widgets/InterfaceTexts.h"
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

// Qt without a display, speaking a language, for the time of one drawing.
class HeadlessQt
{
public:
    HeadlessQt(int& argc, char** argv, const char* command, Language language)
    {
        g_command = command;
        qInstallMessageHandler(qtMessages);
#ifdef Q_OS_WIN
        // Windows' own fonts, through the minimal platform: the offscreen one has none there.
        qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
#else
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        m_application.emplace(argc, argv);
        initResources();
        m_texts.emplace(language);
    }

private:
    std::optional<QGuiApplication> m_application;
    std::optional<InterfaceTexts> m_texts; // destroyed, and so removed, before the application
};

std::string pdfBytes(const QByteArray& pdf)
{
    return std::string(pdf.constData(), static_cast<std::size_t>(pdf.size()));
}

} // namespace

std::optional<std::string> drawReportPdf(int argc, char** argv, Language language,
                                         const ReportRequest& request)
{
    const HeadlessQt qt(argc, argv, "report", language);
    ReportContent content = calculationReport(request.kind, readSpringFile(request.sheetBytes),
                                              request.settings, todaysDate(), request.extras, request.units);
    content.author = request.author;
    const std::optional<QByteArray> pdf = reportPdf(content);
    if (!pdf) {
        return std::nullopt;
    }
    return pdfBytes(*pdf);
}

std::optional<std::string> drawSpringPdf(int argc, char** argv, Language language, SpringKind kind,
                                         const std::string& sheetBytes, UnitSystem units)
{
    const DataSheet sheet = readSpringFile(sheetBytes);
    const HeadlessQt qt(argc, argv, "print", language);

    const std::string date = todaysDate();
    // A tension drawing takes the hook kind and direction from the file's own lines, as the
    // tension window holds them after "開く".
    const DrawingContent content =
        kind == SpringKind::Tension
            ? tensionDrawing(sheet, hookKindOfSheet(sheet), hookDirectionOfSheet(sheet), date, units)
            : compressionDrawing(sheet, date, units);
    const std::optional<QByteArray> pdf = drawingPdf(content);
    if (!pdf) {
        return std::nullopt;
    }
    return pdfBytes(*pdf);
}

} // namespace helmaro
