#pragma once

// The program's windows, one instance of each for the whole run. The main window, whose
// creation makes the title window and shows it as the splash, is made at start-up; each other
// window the first time it is needed, so that start-up builds only what the user sees first
// (a window appears within a few milliseconds of the click that first asks for it). Each is
// reached through its program-wide accessor, and lives until destroyWindows.

#include <string>
#include <vector>

namespace helmaro {

class MainWindow;
class TitleWindow;
class CompressionWindow;
class TensionWindow;
class UsageWindow;
class TensionSheetWindow;
class CompressionSheetWindow;
class DesignWindow;
class ChecksWindow;

extern MainWindow* mainWindow;
extern TitleWindow* titleWindow;

CompressionWindow* compressionWindow();
CompressionSheetWindow* compressionSheetWindow();
TensionWindow* tensionWindow();
TensionSheetWindow* tensionSheetWindow();
UsageWindow* usageWindow();
DesignWindow* designWindow();
// The engineering checks of each kind, following its calculation window live.
ChecksWindow* tensionChecksWindow();
ChecksWindow* compressionChecksWindow();

void createWindows();
void destroyWindows();

// Opens spring files named on the command line, each as "開く" in its kind's data sheet would,
// and shows the calculation window it went into. One that cannot be read is reported and left.
void openSpringFiles(const std::vector<std::string>& paths);

} // namespace helmaro
