// Draws every picture of Helmaro anew and writes them into the folder given (res/ of the
// repository): the five spring pictures, the hook length sketch, the splash rendering and the
// speed button icons. The output is the same, byte for byte, on every run.

#include "HookSketch.h"
#include "Icons.h"
#include "Splash.h"
#include "SpringPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

namespace {

bool save(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: helmaro_artwork OUTPUT_FOLDER\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    using namespace artwork;
    const QImage door = doorIcon();
    const QImage book = bookIcon();
    const QImage block = blockIcon();
    const std::pair<const char*, QImage> pictures[] = {
        {"pictures/imgTsp1.png", tensionPicture(Hooks::Round, Direction::Opposite)},
        {"pictures/imgTsp2.png", tensionPicture(Hooks::Round, Direction::Same)},
        {"pictures/imgTsp3.png", tensionPicture(Hooks::U, Direction::Opposite)},
        {"pictures/imgTsp4.png", tensionPicture(Hooks::U, Direction::Same)},
        {"pictures/imgCsp.png", compressionPicture()},
        {"pictures/hook-length.png", hookSketch()},
        {"pictures/splash.png", splashPicture()},
        {"icons/quit.png", door},
        {"icons/quit-disabled.png", disabledVariant(door)},
        {"icons/usage.png", book},
        {"icons/usage-disabled.png", disabledVariant(book)},
        {"icons/version.png", block},
        {"icons/version-disabled.png", disabledVariant(block)},
    };
    bool ok = true;
    for (const auto& [name, image] : pictures) {
        ok &= save(image, folder, QString::fromLatin1(name));
    }
    return ok ? 0 : 1;
}
