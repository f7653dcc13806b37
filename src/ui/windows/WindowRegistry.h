#pragma once

// The program's windows, one instance of each for the whole run, each reached through its
// program-wide reference. createWindows makes them in the order of start-up; the main window's
// creation also makes the title window and shows it as the splash.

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

extern MainWindow* mainWindow;
extern TitleWindow* titleWindow;
extern CompressionWindow* compressionWindow;
extern CompressionSheetWindow* compressionSheetWindow;
extern TensionWindow* tensionWindow;
extern TensionSheetWindow* tensionSheetWindow;
extern UsageWindow* usageWindow;

void createWindows();
void destroyWindows();

// Opens spring files named on the command line, each as "開く" in its kind's data sheet would,
// and shows the calculation window it went into. One that cannot be read is reported and left.
void openSpringFiles(const std::vector<std::string>& paths);

} // namespace helmaro
