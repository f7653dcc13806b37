#pragma once

// The entry points of the GUI module, helmaro-gui.so: everything that needs Qt. The program
// loads it only to open its windows or to draw a PDF, so that `helmaro check` starts without
// loading Qt at all. Plain C functions, looked up by name.

#define HELMARO_GUI_ENTRY __attribute__((visibility("default")))

extern "C" {

// Starts the windows with the spring files to open (paths as given); returns the exit status.
HELMARO_GUI_ENTRY int helmaro_run_windows(int argc, char** argv, const char* const* springFiles,
                                          int springFileCount);

// `helmaro print`, with the program's own arguments; returns the exit status.
HELMARO_GUI_ENTRY int helmaro_run_print(int argc, char** argv);
}

namespace helmaro {

using RunWindowsEntry = decltype(&helmaro_run_windows);
using RunPrintEntry = decltype(&helmaro_run_print);

inline constexpr const char* kGuiModuleName = "helmaro-gui.so";
inline constexpr const char* kRunWindowsSymbol = "helmaro_run_windows";
inline constexpr const char* kRunPrintSymbol = "helmaro_run_print";

} // namespace helmaro
