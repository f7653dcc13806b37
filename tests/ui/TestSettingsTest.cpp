// ctest runs every window test as a process of its own, two at a time: what one test's windows
// remember must not be seen, changed or cleared by another test program starting beside it.

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <gtest/gtest.h>

TEST(TestSettings, AnotherTestProgramStartingLeavesThemAlone)
{
    QSettings().setValue(QStringLiteral("testSettingsProbe"), 42);
    QSettings().sync();

    // The same test program, started to run no test at all, as ctest starts the next one.
    QProcess other;
    other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=-*")});
    ASSERT_TRUE(other.waitForFinished(30000)) << other.errorString().toStdString();
    EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();

    QSettings settings;
    settings.sync();
    EXPECT_EQ(settings.value(QStringLiteral("testSettingsProbe")).toInt(), 42);
    settings.remove(QStringLiteral("testSettingsProbe"));
}
