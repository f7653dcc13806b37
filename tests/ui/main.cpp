// Runs the window tests inside one QApplication, on the offscreen platform unless the
// environment asks for another (so that they can also be watched under a real X server). What
// the windows remember goes to a folder of this process's own, removed at its end, never to the
// user's settings nor to those of another test program running beside it.

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settingsFolder;
    if (!settingsFolder.isValid()) {
        qFatal("no folder for the test settings: %s", qPrintable(settingsFolder.errorString()));
    }
#ifdef Q_OS_WIN
    // Windows keeps native settings in the registry, which no folder redirects: the windows
    // read and write INI files there instead.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
#endif
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
