#include "ui/windows/Startup.h"

#include "core/Version.h"
#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/Resources.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace helmaro {

int runWindows(int& argc, char** argv, const std::vector<std::string>& springFiles)
{
    // The windows are painted by the CPU; loading the X server's OpenGL integration would only
    // slow the start.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Helmaro"));
    QGuiApplication::setDesktopFileName(toQString(kApplicationId));
    QApplication::setFont(interfaceFont());
    initResources();
    QApplication::setWindowIcon(applicationIcon());
    // The whole interface is Japanese, whatever the locale: so are Qt's own dialogs and
    // buttons, when Qt's translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }

    createWindows();
    mainWindow->show();
    if (!springFiles.empty()) {
        QTimer::singleShot(0, [springFiles] { openSpringFiles(springFiles); });
    }
    const int status = QApplication::exec();
    destroyWindows();
    return status;
}

} // namespace helmaro
