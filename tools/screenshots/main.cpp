// Draws the pictures of windows that the README shows, offscreen, from the example spring
// files, so that they can be made again after a change: the compression spring's engineering
// checks with one end free (a spring that buckles, its checks in red) and the tension spring's.
// Usage: helmaro_screenshots EXAMPLES_FOLDER OUTPUT_FOLDER

#include "ui/widgets/Resources.h"
#include "ui/windows/ChecksWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: helmaro_screenshots EXAMPLES_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the user's own settings stay as they are
    QSettings().clear();
    helmaro::initResources();
    helmaro::createWindows();
    const QString examples = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    helmaro::openSpringFiles({(examples + QStringLiteral("/example.Csp")).toStdString(),
                              (examples + QStringLiteral("/example.Tsp")).toStdString()});

    const auto save = [&](helmaro::ChecksWindow* window, const QString& name) {
        window->resize(980, 560);
        window->show();
        QApplication::processEvents();
        if (!window->grab().save(output + QLatin1Char('/') + name)) {
            std::fprintf(stderr, "helmaro_screenshots: cannot write %s\n", qPrintable(name));
            return false;
        }
        return true;
    };
    helmaro::ChecksWindow* compression = helmaro::compressionChecksWindow();
    compression->endConditionBox()->setCurrentIndex(0); // one end free: it buckles
    const bool written = save(compression, QStringLiteral("checks-compression.png")) &&
                         save(helmaro::tensionChecksWindow(), QStringLiteral("checks-tension.png"));
    QSettings().clear();
    helmaro::destroyWindows();
    return written ? 0 : 1;
}
