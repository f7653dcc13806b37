#include "ui/windows/Startup.h"

#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/Resources.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace helmaro {

bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int runWindows(int& argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Helmaro"));
    QApplication::setFont(interfaceFont());
    initResources();
    // The whole interface is Japanese, whatever the locale: so are Qt's own dialogs and
    // buttons, when Qt's translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }

    createWindows();
    mainWindow->show();
    const int status = QApplication::exec();
    destroyWindows();
    return status;
}

} // namespace helmaro
