/*
 * Hands a request to the function for its task: the windows return their own exit status directly,
 * while both PDF tasks share the ending below.
 */
#include "ui/GuiModule.h"

#include "ui/print/HeadlessDrawing.h"
#include "ui/windows/Startup.h"

#include <optional>
#include <string>

int helmaro_gui(const helmaro::GuiRequest* request, std::string* pdf)
{
    int argc = request->argc;
    std::optional<std::string> drawn;
    switch (request->task) {
    case helmaro::GuiTask::Windows:
        return helmaro::runWindows(argc, request->argv, request->language, request->springFiles);
    case helmaro::GuiTask::Drawing:
        drawn = helmaro::drawSpringPdf(argc, request->argv, request->language, request->spring.kind,
                                       request->spring.sheetBytes, request->spring.units);
        break;
    case helmaro::GuiTask::Report:
        drawn = helmaro::drawReportPdf(argc, request->argv, request->language, request->spring);
        break;
    }
    // Without a drawing the status is 1 and `pdf` keeps its old contents; the Windows task never
    // reaches this point or uses `pdf`.
    if (!drawn) {
        return 1;
    }
    *pdf = std::move(*drawn);
    return 0;
}
