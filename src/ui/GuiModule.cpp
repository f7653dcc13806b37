#include "ui/GuiModule.h"

#include "ui/print/HeadlessDrawing.h"
#include "ui/windows/Startup.h"

#include <string>
#include <vector>

int helmaro_run_windows(int argc, char** argv, const char* const* springFiles, int springFileCount)
{
    const std::vector<std::string> files(springFiles, springFiles + springFileCount);
    return helmaro::runWindows(argc, argv, files);
}

int helmaro_draw_pdf(int argc, char** argv, int language, int kind, const char* sheet,
                     unsigned long sheetSize,
                     void (*take)(const char* pdf, unsigned long pdfSize, void* context), void* context)
{
    const std::optional<std::string> pdf = helmaro::drawSpringPdf(
        argc, argv, language == 1 ? helmaro::Language::English : helmaro::Language::Japanese,
        kind == 0 ? helmaro::SpringKind::Tension : helmaro::SpringKind::Compression,
        std::string(sheet, sheetSize));
    if (!pdf) {
        return 1;
    }
    take(pdf->data(), pdf->size(), context);
    return 0;
}

int helmaro_draw_report(int argc, char** argv, const helmaro::ReportRequest* request,
                        void (*take)(const char* pdf, unsigned long pdfSize, void* context), void* context)
{
    const std::optional<std::string> pdf = helmaro::drawReportPdf(argc, argv, *request);
    if (!pdf) {
        return 1;
    }
    take(pdf->data(), pdf->size(), context);
    return 0;
}
