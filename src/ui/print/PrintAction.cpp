/*
 * Draws a spring's drawing sheet and calculation report either on a QPrinter or into PDF bytes
 * held in memory. Both routes use the same page classes, PainterCanvas for the drawing and
 * ReportPages for the report, and both then amend the finished PDF bytes: the text map, and for a
 * report the document information. The amendments need a complete document, so they come after the
 * painter has ended. Failures differ by route: printing throws, while the PDF functions return
 * nullopt.
 */
#include "ui/print/PrintAction.h"

#include "core/drawing/DrawingSheet.h"
#include "core/sheet/FileAccess.h"
#include "ui/print/PainterCanvas.h"
#include "ui/print/PdfDocumentInfo.h"
#include "ui/print/PdfText.h"
#include "ui/print/ReportPages.h"
#include "ui/widgets/Faces.h"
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

// The texts a document draws from its spring, which the text layer is to give back as they are.
QString textOf(const DrawingContent& content)
{
    // The order of the fields and the lack of separators do not matter: keepCharactersOf reduces
    // the text to the set of characters it holds.
    std::string text = content.name + content.partCode + content.drawingNumber + content.material +
                       content.date + content.freeLength;
    for (const SpringDataRow& row : content.rows) {
        text += row.label + row.value;
    }
    for (const FigureItem& item : content.figure.items) {
        if (const auto* written = std::get_if<FigureText>(&item)) {
            text += written->text;
        }
    }
    return toQString(text);
}

QString textOf(const ReportContent& content)
{
    std::string text = content.title + content.name + content.partCode + content.drawingNumber +
                       content.material + content.date + content.author + content.verdictText +
                       content.overall + content.settings;
    for (const std::vector<ReportRow>* rows : {&content.inputs, &content.results}) {
        for (const ReportRow& row : *rows) {
            text += row.caption + row.symbol + row.value + row.unit + row.criterion;
        }
    }
    for (const ReportCheckRow& row : content.checks) {
        text += row.caption + row.value + row.unit + row.verdict + row.source;
    }
    return toQString(text);
}

QString textOf(const PrintJob& job)
{
    // A part the job lacks adds an empty string. With both parts printed into one file, a single
    // pass over the text map has to know the characters of both.
    return (job.drawing ? textOf(*job.drawing) : QString()) + (job.report ? textOf(*job.report) : QString());
}

// The face both documents are drawn in.
QFont documentFont()
{
    // keepCharactersOf looks glyphs up in this font, and glyph indexes belong to one face, so it
    // has to stay the face the pages are drawn in.
    return gothicFace();
}

[[noreturn]] void cannotFinish()
{
    throw std::runtime_error(
        QCoreApplication::translate("PrintAction", "印刷を完了できません").toStdString());
}

// The document's title and creator, which a printer to a PDF file writes.
void describe(QPrinter& printer, const PrintJob& job)
{
    // A job with both parts is named after its report; with neither, the printer's name and
    // creator stay as they were.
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
    // The name is on the printer before the dialog opens. printOn sets it again, because it can
    // also be called with a printer that never passed through here.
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
        // painter.begin has already opened the first page, so a new one is needed only when the
        // drawing has taken it. A report printed alone starts on that first page.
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
    // Ending the painter completes the document. The output file is read back below, so this has
    // to come first.
    if (!painter.end()) {
        cannotFinish();
    }
    // Printed to a PDF file, the document is what `helmaro print` and `report` write: its text
    // copies out as the spring's own, and a report carries their document information.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        QFile written(printer.outputFileName());
        QByteArray pdf = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
        written.close();
        // The renamed characters keep their length, so the offsets in the cross-reference table
        // still fit when addDocumentInfo reads them next.
        keepCharactersOf(pdf, textOf(job), documentFont());
        // The order of the || matters: the information is added to the bytes before replaceFile
        // writes them, and a refusal there leaves the file unwritten. replaceFile returns a
        // failure, so a value means that it did not succeed. A job without a report skips
        // addDocumentInfo.
        if ((job.report &&
             !addDocumentInfo(pdf, toQString(job.report->subject), toQString(job.report->author))) ||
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
        // The painter is declared after the writer and so is destroyed before it, on the early
        // return too; a painter must not outlive the device it paints on.
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter));
        writer.setCreator(creator);
        writer.setTitle(title);
        QPainter painter;
        // The three steps run in this order and stop at the first that fails. The bytes drawn
        // until then are dropped with the local array, so a caller gets a whole document or none.
        if (!painter.begin(&writer) || !paint(painter, writer) || !painter.end()) {
            return std::nullopt;
        }
    }
    return pdf;
}

} // namespace

std::optional<QByteArray> drawingPdf(const DrawingContent& content)
{
    // The margins make the printable area: A4 is 210 x 297 mm, so 210 - 2 x 5.5 = 199 mm across
    // and 297 - 2 x 5 = 287 mm down.
    std::optional<QByteArray> pdf =
        pdfDocument(QMarginsF(5.5, 5, 5.5, 5), QString::fromStdString(content.name),
                    QStringLiteral("Helmaro"), [&](QPainter& painter, QPdfWriter& writer) {
                        PainterCanvas canvas(painter, writer.width(), writer.height());
                        DrawingSheet::draw(canvas, content);
                        return true;
                    });
    if (pdf) {
        keepCharactersOf(*pdf, textOf(content), documentFont());
    }
    return pdf;
}

std::string reportTitle(const ReportContent& content)
{
    // A spring named "A-1" with the title "計算書" gives "A-1 計算書"; without a name the title stands
    // alone, with no leading space.
    return content.name.empty() ? content.title : content.name + " " + content.title;
}

std::optional<QByteArray> reportPdf(const ReportContent& content)
{
    // With no margins the painter's origin is the paper's own corner, so ReportPages is given no
    // corner here, unlike in printOn, where the printable area starts further in.
    std::optional<QByteArray> pdf =
        pdfDocument(QMarginsF(), toQString(reportTitle(content)), toQString(content.program),
                    [&](QPainter& painter, QPdfWriter& writer) {
                        const ReportPages pages(content, painter);
                        return pages.paintAll(writer);
                    });
    if (!pdf) {
        return std::nullopt;
    }
    // A report whose information cannot be added is given up as a whole rather than returned
    // without its subject and author.
    if (!addDocumentInfo(*pdf, toQString(content.subject), toQString(content.author))) {
        return std::nullopt;
    }
    keepCharactersOf(*pdf, textOf(content), documentFont());
    return pdf;
}

} // namespace helmaro
