#include "ui/windows/Startup.h"

#include "core/Version.h"
#include "core/text/Translation.h"
#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/InterfaceTexts.h"
#include "ui/widgets/Resources.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>

namespace helmaro {

void adoptSettingsOf(const QString& organization)
{
    QSettings current;
    if (!current.allKeys().isEmpty()) {
        return;
    }
    const QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, organization,
                            QCoreApplication::applicationName());
    for (const QString& key : earlier.allKeys()) {
        current.setValue(key, earlier.value(key));
    }
}

bool loadQtJapanese(QTranslator& translator)
{
    return translator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

int runWindows(int& argc, char** argv, Language desktop, const std::vector<std::string>& springFiles)
{
    // The windows are painted by the CPU; loading the X server's OpenGL integration would only
    // slow the start.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Helmaro"));
    QApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
    adoptSettingsOf(QStringLiteral("Unknown Organization"));
    QGuiApplication::setDesktopFileName(toQString(kApplicationId));
    QApplication::setFont(interfaceFont());
    initResources();
    QApplication::setWindowIcon(applicationIcon());
    // The interface speaks the language chosen (the main window's menu, remembered) or the
    // desktop's; so do Qt's own dialogs and buttons, when Qt's translations are installed.
    const Language language = chosenLanguage(desktop);
    QTranslator qtTexts;
    if (language == Language::Japanese && loadQtJapanese(qtTexts)) {
        QApplication::installTranslator(&qtTexts);
    }
    const InterfaceTexts texts(language);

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
