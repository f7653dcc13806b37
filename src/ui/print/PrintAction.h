#pragma once

// The print action of the data sheet windows, and the PDF documents of `helmaro print` and
// `helmaro report`: the drawing sheet on one page, the calculation report on its own pages.

#include "core/drawing/DrawingContent.h"
#include "core/report/CalculationReport.h"

#include <QByteArray>
#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace helmaro {

// Today's date in the system's short date format, as the title block shows it.
std::string todaysDate();

// What "印刷" prints: the drawing, the calculation report, or both in one job, the drawing first.
struct PrintJob
{
    std::optional<DrawingContent> drawing;
    std::optional<ReportContent> report;
};

// The standard print dialog, then the job's pages on the printer chosen; a cancelled dialog
// prints nothing. A printing system that refuses the job throws, for the general error report.
void printJob(QWidget* parent, const PrintJob& job);

// The job's pages on a printer already set up: the drawing on the printable area, the report
// laid out from the paper's corner. Throws as printJob does.
void printOn(QPrinter& printer, const PrintJob& job);

// The drawing as the bytes of a PDF file: an A4 portrait page whose printable area is
// 199 x 287 mm, so that a sheet unit is a millimetre. Drawn in memory, so that a file is only
// written once the whole document exists; nullopt when the page could not be drawn.
std::optional<QByteArray> drawingPdf(const DrawingContent& content);

// The calculation report as the bytes of a PDF file of A4 pages: its title, subject, creator
// ("Helmaro" and the version) and, when the content names one, its author; text that can be
// searched and copied, the font embedded.
std::optional<QByteArray> reportPdf(const ReportContent& content);

// The report's document title: the spring's name and the report's title.
std::string reportTitle(const ReportContent& content);

} // namespace helmaro
