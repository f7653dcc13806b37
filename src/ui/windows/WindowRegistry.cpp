/*
 * Owns the program's windows and wires them to one another. The main window is made at start-up
 * together with its title window; each of the others is made by its accessor on the first call and
 * reused afterwards. The connections go through accessors rather than stored pointers, so a sheet
 * or checks window comes into being when it is first needed. createWindows() has to run before the
 * accessors, since their wiring uses mainWindow, and destroyWindows() takes the whole set down.
 */
#include "ui/windows/WindowRegistry.h"

#include "core/sheet/SpringKind.h"
#include "ui/widgets/FileError.h"
#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/WindowPlace.h"
#include "ui/windows/ChecksWindow.h"
#include "ui/windows/CompressionSheetWindow.h"
#include "ui/windows/CompressionWindow.h"
#include "ui/windows/DesignWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/TensionSheetWindow.h"
#include "ui/windows/TensionWindow.h"
#include "ui/windows/TitleWindow.h"
#include "ui/windows/UsageWindow.h"

#include <memory>

namespace helmaro {

// Owned by hand: null until createWindows() and again after destroyWindows().
MainWindow* mainWindow = nullptr;
// Borrowed from the main window, which owns it, so it is never deleted on its own.
TitleWindow* titleWindow = nullptr;

namespace {

// Those made on first use, destroyed in the reverse order of their making.
std::unique_ptr<CompressionWindow> theCompressionWindow;
std::unique_ptr<CompressionSheetWindow> theCompressionSheetWindow;
std::unique_ptr<TensionWindow> theTensionWindow;
std::unique_ptr<TensionSheetWindow> theTensionSheetWindow;
std::unique_ptr<UsageWindow> theUsageWindow;
std::unique_ptr<DesignWindow> theDesignWindow;
std::unique_ptr<ChecksWindow> theTensionChecksWindow;
std::unique_ptr<ChecksWindow> theCompressionChecksWindow;

// "ﾌｧｲﾙ,印刷" shows the data sheet modally over its calculation window, and "終了" closes the
// main window, which ends the program.
// Its engineering checks come to the front on request and follow every recomputation once made.
template <class SheetWindowFor>
void connectCalculationWindow(CalcWindow* window, SheetWindowFor sheet, ChecksWindow* (*checks)(),
                              const std::unique_ptr<ChecksWindow>& made)
{
    // The accessor is passed and called only on request. Calling it during this wiring would ask
    // for the calculation window before madeOnce() has stored it, and a second one would be made,
    // without end.
    QObject::connect(window, &CalcWindow::dataSheetRequested, window, [sheet] { sheet()->exec(); });
    // The pointer is read at this moment, so the main window must exist before a calculation
    // window is made.
    QObject::connect(window, &CalcWindow::quitRequested, mainWindow, &QWidget::close);
    QObject::connect(window, &CalcWindow::checksRequested, window, [checks] { showAndActivate(checks()); });
    // The lambda holds a reference to the static owner, not the pointer inside it, so it finds a
    // checks window that is made later. Until then a recomputation does nothing here and does not
    // create one.
    QObject::connect(window, &CalcWindow::recomputed, window, [&made] {
        if (made) {
            made->refresh();
        }
    });
}

// The window, made by `make` the first time it is asked for.
template <class Window, class Make>
Window* madeOnce(std::unique_ptr<Window>& window, Make make)
{
    // The owner stays null until `make` returns. A `make` that asks for its own window, directly
    // or through another accessor, would therefore recurse.
    if (!window) {
        window = make();
    }
    return window.get();
}

} // namespace

CompressionWindow* compressionWindow()
{
    return madeOnce(theCompressionWindow, [] {
        auto window = std::make_unique<CompressionWindow>();
        connectCalculationWindow(window.get(), compressionSheetWindow, compressionChecksWindow,
                                 theCompressionChecksWindow);
        return window;
    });
}

CompressionSheetWindow* compressionSheetWindow()
{
    // Asking for the sheet also makes its calculation window if there is none yet, and that one is
    // stored first. The tension pair works the same way.
    return madeOnce(theCompressionSheetWindow,
                    [] { return std::make_unique<CompressionSheetWindow>(compressionWindow()); });
}

TensionWindow* tensionWindow()
{
    return madeOnce(theTensionWindow, [] {
        auto window = std::make_unique<TensionWindow>();
        connectCalculationWindow(window.get(), tensionSheetWindow, tensionChecksWindow,
                                 theTensionChecksWindow);
        return window;
    });
}

TensionSheetWindow* tensionSheetWindow()
{
    return madeOnce(theTensionSheetWindow,
                    [] { return std::make_unique<TensionSheetWindow>(tensionWindow()); });
}

UsageWindow* usageWindow()
{
    return madeOnce(theUsageWindow, [] { return std::make_unique<UsageWindow>(); });
}

DesignWindow* designWindow()
{
    return madeOnce(theDesignWindow, [] {
        auto window = std::make_unique<DesignWindow>();
        // A chosen spring goes to its calculation window, which loads it and comes to the front.
        // A calculation window shown for the first time then opens beside the design window.
        QObject::connect(window.get(), &DesignWindow::tensionSpringChosen, window.get(),
                         [](const TensionTexts& spring, ToleranceGrade grade) {
                             // The grade goes in before the spring, because the recomputations
                             // that load() sets off refresh the checks window, which should then
                             // judge by the new grade.
                             tensionChecksWindow()->setGrade(grade);
                             // Must be read before the window is brought up. A window that was
                             // already open keeps its place; only a newly shown one is moved
                             // beside the design window.
                             const bool shown = tensionWindow()->isVisible();
                             tensionWindow()->load(spring);
                             mainWindow->showTensionWindow();
                             if (!shown) {
                                 moveBeside(tensionWindow(), designWindow());
                             }
                         });
        QObject::connect(
            window.get(), &DesignWindow::compressionSpringChosen, window.get(),
            [](const CompressionTexts& spring, const QString& secondLength, ToleranceGrade grade) {
                // The checks judge the spring at the second working point it was
                // found for, or at x1 alone, and by the grade chosen.
                compressionChecksWindow()->setSecondLength(secondLength);
                compressionChecksWindow()->setGrade(grade);
                const bool shown = compressionWindow()->isVisible();
                compressionWindow()->load(spring);
                mainWindow->showCompressionWindow();
                if (!shown) {
                    moveBeside(compressionWindow(), designWindow());
                }
            });
        placeOnFirstShow(window.get(), [] { return static_cast<QWidget*>(mainWindow); });
        return window;
    });
}

ChecksWindow* tensionChecksWindow()
{
    return madeOnce(theTensionChecksWindow, [] {
        // The spring is supplied by a function, so every call reads the tension fields as they
        // stand then, and makes the tension window if it does not exist yet.
        auto window = std::make_unique<ChecksWindow>(SpringKind::Tension,
                                                     [] { return CheckedSpring(tensionWindow()->texts()); });
        placeOnFirstShow(window.get(), [] { return static_cast<QWidget*>(tensionWindow()); });
        return window;
    });
}

ChecksWindow* compressionChecksWindow()
{
    return madeOnce(theCompressionChecksWindow, [] {
        auto window = std::make_unique<ChecksWindow>(
            SpringKind::Compression, [] { return CheckedSpring(compressionWindow()->texts()); });
        placeOnFirstShow(window.get(), [] { return static_cast<QWidget*>(compressionWindow()); });
        return window;
    });
}

void createWindows()
{
    mainWindow = new MainWindow;
    titleWindow = mainWindow->titleWindow();
    // No context object is given, so the connection lasts as long as the main window itself. Each
    // case calls its accessor only when chosen, which keeps unused windows from being made.
    QObject::connect(mainWindow, &MainWindow::opening, [](MainWindow::Opened window) {
        switch (window) {
        case MainWindow::Opened::Tension:
            showAndActivate(tensionWindow());
            break;
        case MainWindow::Opened::Compression:
            showAndActivate(compressionWindow());
            break;
        case MainWindow::Opened::Design:
            showAndActivate(designWindow());
            break;
        case MainWindow::Opened::TensionChecks:
            showAndActivate(tensionChecksWindow());
            break;
        case MainWindow::Opened::CompressionChecks:
            showAndActivate(compressionChecksWindow());
            break;
        case MainWindow::Opened::Usage:
            // exec() holds this handler until the usage window is closed, unlike the other cases,
            // which show their window and return.
            usageWindow()->exec();
            break;
        }
    });
}

void openSpringFiles(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        // Only two routes exist: whatever is not recognised as a tension file goes to the
        // compression sheet.
        const bool tension = springKindOfPath(path) == SpringKind::Tension;
        // The two sheet pointer types do not convert to each other, so one branch is cast to the
        // base to give the expression a type.
        SheetWindow* sheet =
            tension ? static_cast<SheetWindow*>(tensionSheetWindow()) : compressionSheetWindow();
        // The values reach the calculation window through its sheet, and that window is shown only
        // if the file could be read. A failure does not stop the remaining files. Files of one
        // kind share one window: of two tension files, the second is loaded over the first.
        if (sheet->openFile(path, qtPath(path))) {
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
    // The sheet windows keep plain pointers to their calculation windows, so each is destroyed
    // before the window it points to. The resets are explicit because these owners are static:
    // left alone, they would destroy their widgets at program exit, after the QApplication in
    // runWindows() has gone.
    theCompressionChecksWindow.reset();
    theTensionChecksWindow.reset();
    theDesignWindow.reset();
    theUsageWindow.reset();
    theTensionSheetWindow.reset();
    theTensionWindow.reset();
    theCompressionSheetWindow.reset();
    theCompressionWindow.reset();
    delete mainWindow; // owns the title window
    mainWindow = nullptr;
    titleWindow = nullptr;
}

} // namespace helmaro
