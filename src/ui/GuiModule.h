#pragma once

// The entry point of the GUI module, helmaro-gui.so (helmaro-gui.dll on Windows): everything that
// needs Qt. The program loads it only to open its windows or to draw a PDF (a drawing or a
// calculation report), so that `helmaro check` starts without loading Qt at all; one function,
// looked up by name. The module and the program share one core (helmaro-core.dll on Windows;
// elsewhere the program's, which the module completes with the parts only it uses), and with it
// the translator in force; the module installs its own, Qt's, for what it shows.

#include "core/report/CalculationReport.h"
#include "core/text/Language.h"

#include <string>
#include <vector>

#ifdef _WIN32
#define HELMARO_GUI_ENTRY __declspec(dllexport)
#else
#define HELMARO_GUI_ENTRY __attribute__((visibility("default")))
#endif

namespace helmaro {

// What the program asks of the module, in its one entry point.
enum class GuiTask
{
    Windows, // start the windows and open the spring files given
    Drawing, // draw the spring file's drawing as a PDF (helmaro print)
    Report,  // draw the spring file's calculation report as a PDF (helmaro report)
};

// The program and the module are built together, so the request is passed as the C++ value it is.
struct GuiRequest
{
    GuiTask task = GuiTask::Windows;
    int argc = 0; // the program's arguments, for Qt
    char** argv = nullptr;
    // The language of the drawing and the report, the command's; the windows speak the one the
    // user chose in them, else this one, the desktop's.
    Language language = Language::Japanese;
    std::vector<std::string> springFiles; // Windows
    ReportRequest spring;                 // Drawing (the kind and the file's bytes) and Report
};

} // namespace helmaro

// Carries out a request; returns the exit status of the windows, or 0 when the PDF was drawn,
// its bytes in `pdf`.
extern "C" HELMARO_GUI_ENTRY int helmaro_gui(const helmaro::GuiRequest* request, std::string* pdf);

namespace helmaro {

using GuiEntry = decltype(&helmaro_gui);

#ifdef _WIN32
inline constexpr const char* kGuiModuleName = "helmaro-gui.dll";
#else
inline constexpr const char* kGuiModuleName = "helmaro-gui.so";
#endif
inline constexpr const char* kGuiEntrySymbol = "helmaro_gui";

} // namespace helmaro
