// Draws the pictures of windows and reports that the README shows, offscreen, from the example
// spring files, so that they can be made again after a change: the compression spring's
// engineering checks with one end free (a spring that buckles, its checks in red) and the
// tension spring's; pages of the calculation reports: the compression spring's first page in SI
// with the maker's items (the particulars table and the loads table), its checks and chart with one end
// free, the tension spring's results and picture; dated alike every time.
// Usage: helmaro_screenshots EXAMPLES_FOLDER OUTPUT_FOLDER

#include "core/report/CalculationReport.h"
#include "core/sheet/SpringFile.h"
#include "ui/print/ReportPages.h"
#include "ui/widgets/Resources.h"
#include "ui/windows/ChecksWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

namespace {

// One page of a report at 110 dots an inch, on white.
bool savePage(const helmaro::ReportContent& content, int page, const QString& path)
{
    constexpr double kDotsPerMetre = 110 / 0.0254;
    QImage image(static_cast<int>(helmaro::ReportPages::kPaperWidth / 1000 * kDotsPerMetre),
                 static_cast<int>(helmaro::ReportPages::kPaperHeight / 1000 * kDotsPerMetre),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(kDotsPerMetre));
    image.setDotsPerMeterY(static_cast<int>(kDotsPerMetre));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const helmaro::ReportPages pages(content, painter);
        pages.paintPage(page);
    }
    return image.save(path);
}

helmaro::ReportContent exampleReport(const QString& file, helmaro::SpringKind kind,
                                     const helmaro::CheckSettings& settings,
                                     const helmaro::MakerExtras& extras = {},
                                     helmaro::UnitSystem units = helmaro::UnitSystem::Kgf)
{
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    return helmaro::calculationReport(kind, helmaro::readSpringFile(bytes.toStdString()), settings,
                                      "2026/12/16", extras, units);
}

} // namespace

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
        // At its own size, which the offscreen screen (800 × 600) would shrink at its first show.
        window->show();
        window->resize(980, 760);
        QApplication::processEvents();
        if (!window->grab().save(output + QLatin1Char('/') + name)) {
            std::fprintf(stderr, "helmaro_screenshots: cannot write %s\n", qPrintable(name));
            return false;
        }
        return true;
    };
    helmaro::ChecksWindow* compression = helmaro::compressionChecksWindow();
    compression->endConditionBox()->setCurrentIndex(0); // one end free: it buckles
    helmaro::CheckSettings oneEndFree;
    oneEndFree.endCondition = 1;
    helmaro::CheckSettings ground;
    ground.endForm = helmaro::EndForm::Ground;
    const helmaro::MakerExtras extras{.designation = "SWO-A",
                                      .direction = helmaro::CoilingDirection::Right,
                                      .surface = "ショットピーニング",
                                      .remarks = "試作 10 本",
                                      .others = {}};
    const bool written =
        save(compression, QStringLiteral("checks-compression.png")) &&
        save(helmaro::tensionChecksWindow(), QStringLiteral("checks-tension.png")) &&
        savePage(exampleReport(examples + QStringLiteral("/example.Csp"), helmaro::SpringKind::Compression,
                               ground, extras, helmaro::UnitSystem::Si),
                 0, output + QStringLiteral("/report-particulars.png")) &&
        savePage(exampleReport(examples + QStringLiteral("/example.Csp"), helmaro::SpringKind::Compression,
                               oneEndFree),
                 2, output + QStringLiteral("/report-compression.png")) &&
        savePage(exampleReport(examples + QStringLiteral("/example.Tsp"), helmaro::SpringKind::Tension, {}),
                 1, output + QStringLiteral("/report-tension.png"));
    QSettings().clear();
    helmaro::destroyWindows();
    return written ? 0 : 1;
}
