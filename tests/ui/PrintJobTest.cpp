// A print job on a printer with its own margins, read back from the PDF it printed to: the
// drawing's page, then every page of the report, the report laid out from the paper's corner
// whatever the printable area.

#include "core/drawing/SpringDrawings.h"
#include "core/sheet/SpringFile.h"
#include "support/ToolOutput.h"
#include "ui/print/PrintAction.h"
#include "ui/widgets/Resources.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>

namespace helmaro {
namespace {

using test::toolOutput;

DataSheet example()
{
    std::ifstream in(std::string(HELMARO_TEST_DATA) + "/example.Csp", std::ios::binary);
    return readSpringFile(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

TEST(PrintJob, TheDrawingThenEveryReportPageFromThePapersCorner)
{
    initResources();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("job.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(12, 20, 12, 20), QPageLayout::Millimeter));
    const DataSheet sheet = example();
    PrintJob job;
    job.drawing = compressionDrawing(sheet, "2026/12/16");
    job.report = calculationReport(SpringKind::Compression, sheet, {}, "2026/12/16");
    printOn(printer, job);

    const std::string file = pdf.toStdString();
    const std::string info = toolOutput("pdfinfo '" + file + "'");
    EXPECT_NE(info.find("Pages:           4"), std::string::npos) << info;
    // The same document information as `helmaro report` writes.
    EXPECT_NE(info.find("Creator:         " + job.report->program), std::string::npos) << info;
    EXPECT_NE(info.find("Subject:         " + job.report->subject), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           " + reportTitle(*job.report)), std::string::npos) << info;
    EXPECT_EQ(toolOutput("pdftotext -f 1 -l 1 '" + file + "' -").find("計算書"), std::string::npos)
        << "the drawing comes first, alone";
    for (const int page : {2, 3, 4}) {
        const std::string text = toolOutput("pdftotext -f " + std::to_string(page) + " -l " +
                                            std::to_string(page) + " '" + file + "' -");
        EXPECT_NE(text.find("圧縮ばね計算書"), std::string::npos) << page;
        EXPECT_NE(text.find(std::to_string(page - 1) + "/3"), std::string::npos) << page;
    }
    // The title stands 15 mm from the paper's left edge (42.5 pt), not from the printable area's.
    const std::string boxes = toolOutput("pdftotext -bbox -f 2 -l 2 '" + file + "' -");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(boxes, match, std::regex("xMin=\"([0-9.]+)\"[^>]*>圧縮<"))) << boxes;
    EXPECT_NEAR(std::stod(match[1]), 42.5, 1.5);
}

} // namespace
} // namespace helmaro
