#include "ui/windows/WindowRegistry.h"

#include "cli/SpringCheck.h"
#include "ui/windows/CompressionSheetWindow.h"
#include "ui/windows/CompressionWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/TensionSheetWindow.h"
#include "ui/windows/TensionWindow.h"
#include "ui/windows/TitleWindow.h"
#include "ui/windows/UsageWindow.h"

#include <QFile>

namespace helmaro {

MainWindow* mainWindow = nullptr;
TitleWindow* titleWindow = nullptr;
CompressionWindow* compressionWindow = nullptr;
CompressionSheetWindow* compressionSheetWindow = nullptr;
TensionWindow* tensionWindow = nullptr;
TensionSheetWindow* tensionSheetWindow = nullptr;
UsageWindow* usageWindow = nullptr;

void createWindows()
{
    mainWindow = new MainWindow;
    titleWindow = mainWindow->titleWindow();
    compressionWindow = new CompressionWindow;
    compressionSheetWindow = new CompressionSheetWindow(compressionWindow);
    tensionWindow = new TensionWindow;
    tensionSheetWindow = new TensionSheetWindow(tensionWindow);
    usageWindow = new UsageWindow;

    // "ﾌｧｲﾙ,印刷" shows the data sheet window modally over its calculation window.
    QObject::connect(tensionWindow, &CalcWindow::dataSheetRequested, tensionSheetWindow, &QDialog::exec);
    QObject::connect(compressionWindow, &CalcWindow::dataSheetRequested, compressionSheetWindow,
                     &QDialog::exec);

    // "終了" on a calculation window closes the main window, which ends the program.
    for (CalcWindow* window :
         {static_cast<CalcWindow*>(compressionWindow), static_cast<CalcWindow*>(tensionWindow)}) {
        QObject::connect(window, &CalcWindow::quitRequested, mainWindow, &QWidget::close);
    }
}

void openSpringFiles(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        const bool tension = springKindOfPath(path) == SpringKind::Tension;
        SheetWindow* sheet = tension ? static_cast<SheetWindow*>(tensionSheetWindow) : compressionSheetWindow;
        if (sheet->openFile(path, QFile::decodeName(path.c_str()))) {
            if (tension) {
                mainWindow->showTensionWindow();
            } else {
                mainWindow->showCompressionWindow();
            }
        }
    }
}

void destroyWindows()
{
    delete usageWindow;
    delete tensionSheetWindow;
    delete tensionWindow;
    delete compressionSheetWindow;
    delete compressionWindow;
    delete mainWindow; // owns the title window
    mainWindow = nullptr;
    titleWindow = nullptr;
    compressionWindow = nullptr;
    compressionSheetWindow = nullptr;
    tensionWindow = nullptr;
    tensionSheetWindow = nullptr;
    usageWindow = nullptr;
}

} // namespace helmaro
