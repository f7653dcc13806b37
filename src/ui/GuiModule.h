#pragma once

// The entry points of the GUI module, helmaro-gui.so (helmaro-gui.dll on Windows): everything that
// needs Qt. The program
// loads it only to open its windows or to draw a PDF (a drawing or a calculation report), so that `helmaro
// check` starts without loading Qt at all. Plain C functions, looked up by name.

#include "core/report/CalculationReport.h"

#ifdef _WIN32
#define HELMARO_GUI_ENTRY __declspec(dllexport)
#else
#define HELMARO_GUI_ENTRY __attribute__((visibility("default")))
#endif

extern "C" {

// Starts the windows with the spring files to open (paths as given); returns the exit status.
HELMARO_GUI_ENTRY int helmaro_run_windows(int argc, char** argv, const char* const* springFiles,
                                          int springFileCount);

// The drawing of `helmaro print`: a spring data file's bytes (kind 0 tension, 1 compression)
// drawn as a PDF in a language (0 Japanese, 1 English), whose bytes go to `take`; returns 0
// when it was drawn.
HELMARO_GUI_ENTRY int helmaro_draw_pdf(int argc, char** argv, int language, int kind, const char* sheet,
                                       unsigned long sheetSize,
                                       void (*take)(const char* pdf, unsigned long pdfSize, void* context),
                                       void* context);

// The calculation report of `helmaro report`, drawn as a PDF whose bytes go to `take`; returns 0
// when it was drawn. The program and the module are built together, so the request is passed
// as the C++ value it is.
HELMARO_GUI_ENTRY int helmaro_draw_report(int argc, char** argv, const helmaro::ReportRequest* request,
                                          void (*take)(const char* pdf, unsigned long pdfSize, void* context),
                                          void* context);
}

namespace helmaro {

using RunWindowsEntry = decltype(&helmaro_run_windows);
using DrawPdfEntry = decltype(&helmaro_draw_pdf);
using DrawReportEntry = decltype(&helmaro_draw_report);

#ifdef _WIN32
inline constexpr const char* kGuiModuleName = "helmaro-gui.dll";
#else
inline constexpr const char* kGuiModuleName = "helmaro-gui.so";
#endif
inline constexpr const char* kRunWindowsSymbol = "helmaro_run_windows";
inline constexpr const char* kDrawPdfSymbol = "helmaro_draw_pdf";
inline constexpr const char* kDrawReportSymbol = "helmaro_draw_report";

} // namespace helmaro
