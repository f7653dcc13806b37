// Draws every picture of Helmaro anew and writes them into the folder given (res/ of the
// repository): the five spring pictures, the hook length sketch, the splash rendering, the
// speed button icons, and the application and file type icons for the desktop's icon theme and
// for Windows.
// The output is the same, byte for byte, on every run.

#include "AppIcons.h"
#include "AreaScale.h"
#include "HookSketch.h"
#include "Icons.h"
#include "Splash.h"
#include "SpringPictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdio>
#include <vector>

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

// A picture as a window shows it: smoothly shrunk to its box, as a label that stretches its
// picture would draw it, so that a window can hold just what it shows.
QImage shownAt(const QImage& full, int width, int height)
{
    const QImage scaled = artwork::areaAveraged(full, width, height);
    return scaled.allGray() ? scaled.convertToFormat(QImage::Format_Grayscale8) : scaled;
}

bool save(const QByteArray& text, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(text) != text.size() || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A Windows icon file holding the sizes given, each as a PNG (which Windows reads since Vista):
// the header, one directory entry per size, then the pictures.
QByteArray icoOf(const std::vector<QImage>& sizes)
{
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(sizes.size());
    std::vector<QByteArray> pngs;
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (const QImage& image : sizes) {
        pngs.push_back(pngOf(image));
        // A side of 256 is written as 0.
        out << quint8(image.width() & 0xff) << quint8(image.height() & 0xff) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(pngs.back().size()) << offset;
        offset += quint32(pngs.back().size());
    }
    for (const QByteArray& png : pngs) {
        out.writeRawData(png.constData(), int(png.size()));
    }
    return ico;
}

// The desktop's icons, in the icon theme's folders: PNGs of every usual size and an SVG; and
// the same pictures as Windows icon files for the program and its two file types.
bool saveThemeIcons(const QDir& folder)
{
    using namespace artwork;
    const struct
    {
        const char* context;
        const char* name;
        VectorIcon (*draw)(IconDetail);
        const char* windowsName;
    } icons[] = {
        {"apps", "org.helmaro.Helmaro", applicationIcon, "helmaro"},
        {"mimetypes", "application-x-helmaro-tension-spring", tensionFileIcon, "tension-spring"},
        {"mimetypes", "application-x-helmaro-compression-spring", compressionFileIcon, "compression-spring"}};
    bool ok = true;
    for (const auto& icon : icons) {
        std::vector<QImage> windowsSizes;
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const VectorIcon shapes = icon.draw(size <= 24 ? IconDetail::Small : IconDetail::Large);
            const QImage image = renderIcon(shapes, size);
            ok &=
                save(image, folder,
                     QStringLiteral("icons/hicolor/%1x%1/%2/%3.png").arg(size).arg(icon.context, icon.name));
            if (size != 22 && size != 64 && size != 128) {
                windowsSizes.push_back(image);
            }
        }
        ok &= save(icoOf(windowsSizes), folder, QStringLiteral("windows/%1.ico").arg(icon.windowsName));
        ok &= save(svgOf(icon.draw(IconDetail::Large)), folder,
                   QStringLiteral("icons/hicolor/scalable/%1/%2.svg").arg(icon.context, icon.name));
    }
    return ok;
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
    const QImage tension[] = {
        tensionPicture(Hooks::Round, Direction::Opposite), tensionPicture(Hooks::Round, Direction::Same),
        tensionPicture(Hooks::U, Direction::Opposite), tensionPicture(Hooks::U, Direction::Same)};
    const QImage compression = compressionPicture();
    const QImage splash = splashPicture();
    const std::pair<const char*, QImage> pictures[] = {
        {"pictures/imgTsp1.png", tension[0]},
        {"pictures/imgTsp2.png", tension[1]},
        {"pictures/imgTsp3.png", tension[2]},
        {"pictures/imgTsp4.png", tension[3]},
        {"pictures/imgCsp.png", compression},
        {"pictures/hook-length.png", hookSketch()},
        {"pictures/splash.png", splash},
        // As the windows show them: the tension pictures at 153 x 41, the compression picture at
        // 217 x 65, the splash at 265 x 177.
        {"pictures/shown/imgTsp1.png", shownAt(tension[0], 153, 41)},
        {"pictures/shown/imgTsp2.png", shownAt(tension[1], 153, 41)},
        {"pictures/shown/imgTsp3.png", shownAt(tension[2], 153, 41)},
        {"pictures/shown/imgTsp4.png", shownAt(tension[3], 153, 41)},
        {"pictures/shown/imgCsp.png", shownAt(compression, 217, 65)},
        {"pictures/shown/splash.png", shownAt(splash, 265, 177)},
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
    ok &= saveThemeIcons(folder);
    return ok ? 0 : 1;
}
