#include "ui/GuiModule.h"

#include "ui/print/PrintCommand.h"
#include "ui/windows/Startup.h"

#include <string>
#include <vector>

int helmaro_run_windows(int argc, char** argv, const char* const* springFiles, int springFileCount)
{
    const std::vector<std::string> files(springFiles, springFiles + springFileCount);
    return helmaro::runWindows(argc, argv, files);
}

int helmaro_run_print(int argc, char** argv)
{
    return helmaro::runPrintCommand(argc, argv);
}
