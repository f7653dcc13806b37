#include "ui/print/PrintAction.h"

#include "core/drawing/DrawingSheet.h"
#include "core/sheet/FileAccess.h"
#include "ui/print/PainterCanvas.h"
#include "ui/print/PdfDocumentInfo.h"
#include "ui/print/ReportPages.h"
#include "ui/widgets/FileError.h"
#include "ui/widgets/FormBuilder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <functional>
#include <stdexcept>

namespace helmaro {

std::string todaysDate()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

namespace {

[[noreturn]] void cannotFinish()
{
    throw std::runtime_error(
        QCoreApplication::translate("PrintAction", "印刷を完了できません").toStdString());
}

// The document's title and creator, which a printer to a PDF file writes.
void describe(QPrinter& printer, const PrintJob& job)
{
    if (job.report) {
        printer.setDocName(toQString(reportTitle(*job.report)));
        printer.setCreator(toQString(job.report->program));
    } else if (job.drawing) {
        printer.setDocName(QString::fromStdString(job.drawing->name));
        printer.setCreator(QStringLiteral("Helmaro"));
    }
}

} // namespace

void printJob(QWidget* parent, const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    describe(printer, job);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    printOn(printer, job);
}

void printOn(QPrinter& printer, const PrintJob& job)
{
    describe(printer, job);
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw std::runtime_error(
            QCoreApplication::translate("PrintAction", "印刷を開始できません").toStdString());
    }
    if (job.drawing) {
        PainterCanvas canvas(painter, printer.width(), printer.height());
        DrawingSheet::draw(canvas, *job.drawing);
    }
    if (job.report) {
        if (job.drawing && !printer.newPage()) {
            cannotFinish();
        }
        // The report is laid out from the paper's corner; the painter's origin is the printable
        // area's.
        const ReportPages pages(*job.report, painter,
                                -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
        if (!pages.paintAll(printer)) {
            cannotFinish();
        }
    }
    if (!painter.end()) {
        cannotFinish();
    }
    // A report printed to a PDF file carries the document information `helmaro report` gives.
    if (job.report && printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        QFile written(printer.outputFileName());
        QByteArray pdf = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
        written.close();
        if (!addDocumentInfo(pdf, toQString(job.report->subject), toQString(job.report->author)) ||
            replaceFile(systemPath(printer.outputFileName()), pdf.toStdString())) {
            cannotFinish();
        }
    }
}

namespace {

// A PDF document of A4 portrait pages at 600 dots an inch, drawn in memory by `paint` (false
// when a page failed), so that a file is only written once the whole document exists.
std::optional<QByteArray> pdfDocument(const QMarginsF& margins, const QString& title, const QString& creator,
                                      const std::function<bool(QPainter&, QPdfWriter&)>& paint)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter));
        writer.setCreator(creator);
        writer.setTitle(title);
        QPainter painter;
        if (!painter.begin(&writer) || !paint(painter, writer) || !painter.end()) {
            return std::nullopt;
        }
    }
    return pdf;
}

} // namespace

std::optional<QByteArray> drawingPdf(const DrawingContent& content)
{
    return pdfDocument(QMarginsF(5.5, 5, 5.5, 5), QString::fromStdString(content.name),
                       QStringLiteral("Helmaro"), [&](QPainter& painter, QPdfWriter& writer) {
                           PainterCanvas canvas(painter, writer.width(), writer.height());
                           DrawingSheet::draw(canvas, content);
                           return true;
                       });
}

std::string reportTitle(const ReportContent& content)
{
    return content.name.empty() ? content.title : content.name + " " + content.title;
}

std::optional<QByteArray> reportPdf(const ReportContent& content)
{
    std::optional<QByteArray> pdf =
        pdfDocument(QMarginsF(), toQString(reportTitle(content)), toQString(content.program),
                    [&](QPainter& painter, QPdfWriter& writer) {
                        const ReportPages pages(content, painter);
                        return pages.paintAll(writer);
                    });
    if (!pdf) {
        return std::nullopt;
    }
    if (!addDocumentInfo(*pdf, toQString(content.subject), toQString(content.author))) {
        return std::nullopt;
    }
    return pdf;
}

} // namespace helmaro
