// The pixel facts of the spring pictures that the windows and the printed drawing rely on:
// size, one bit per pixel, the centre line and its dash pattern, the extension lines that the
// printed dimensions continue down to the bottom edge, and the blank middle. Not the artwork.

#include "ui/widgets/Resources.h"

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

constexpr int kWidth = 596;
constexpr int kHeight = 153;
constexpr int kAxisRow = 76;

QImage load(const char* path)
{
    initResources();
    QImage image(QString::fromLatin1(path));
    EXPECT_FALSE(image.isNull()) << path;
    return image;
}

bool black(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

struct SpringPicture
{
    const char* path;
    std::vector<int> extensionColumns; // each black from `extensionFrom` to the last row
    int extensionFrom;
    int centreFrom; // the dash-dot line's first column; its pattern is 6 on, 2 off, 2 on, 2 off
    int blankFrom;  // columns left out in the middle: white but for the centre line
    int blankTo;
};

void PrintTo(const SpringPicture& p, std::ostream* os)
{
    *os << p.path;
}

class SpringPictures : public testing::TestWithParam<SpringPicture>
{
};

TEST_P(SpringPictures, AreOneBitBlackOnWhiteAt596By153)
{
    const QImage image = load(GetParam().path);
    EXPECT_EQ(image.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(image.depth(), 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x << ", " << y;
        }
    }
}

TEST_P(SpringPictures, ExtensionLinesReachTheBottomEdge)
{
    const QImage image = load(GetParam().path);
    for (int column : GetParam().extensionColumns) {
        for (int y = GetParam().extensionFrom; y < kHeight; ++y) {
            ASSERT_TRUE(black(image, column, y)) << "column " << column << ", row " << y;
        }
        // A thin line, not the edge of something solid.
        EXPECT_FALSE(black(image, column - 1, kHeight - 1) && black(image, column + 1, kHeight - 1))
            << column;
    }
}

TEST_P(SpringPictures, CentreLineIsDashDotOnRow76)
{
    const QImage image = load(GetParam().path);
    const int from = GetParam().centreFrom;
    // Where nothing else is drawn: before the spring, and across the blank middle.
    const auto checkRun = [&](int first, int last) {
        for (int x = first; x <= last; ++x) {
            const int phase = (x - from) % 12;
            const bool dash = phase < 6 || phase == 8 || phase == 9;
            ASSERT_EQ(black(image, x, kAxisRow), dash) << "column " << x;
            ASSERT_FALSE(black(image, x, kAxisRow - 1)) << "column " << x; // one pixel thick
        }
    };
    checkRun(from, 30);
    checkRun(GetParam().blankFrom, GetParam().blankTo);
    if (from > 0) {
        EXPECT_FALSE(black(image, from - 1, kAxisRow));
    }
}

TEST_P(SpringPictures, MiddleIsLeftOut)
{
    const QImage image = load(GetParam().path);
    for (int x = GetParam().blankFrom; x <= GetParam().blankTo; ++x) {
        for (int y = 0; y < kHeight; ++y) {
            if (y != kAxisRow) {
                ASSERT_FALSE(black(image, x, y)) << x << ", " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SpringPictures,
    testing::Values(SpringPicture{pictures::kRoundOpposite, {36, 573}, 77, 0, 260, 340},
                    SpringPicture{pictures::kRoundSame, {36, 573}, 77, 0, 260, 340},
                    SpringPicture{pictures::kUOpposite, {36, 573, 205, 400}, 127, 0, 260, 340},
                    SpringPicture{pictures::kUSame, {36, 573, 205, 398}, 127, 0, 260, 340},
                    // The compression spring reaches lower; its ground faces continue as the lines.
                    SpringPicture{pictures::kCompression, {36, 573}, 137, 10, 251, 397}));

TEST(Pictures, CompressionCentreLineEndsAtColumn591)
{
    const QImage image = load(pictures::kCompression);
    EXPECT_TRUE(black(image, 591, kAxisRow)); // (591 - 10) % 12 == 5: the end of a dash
    for (int x = 592; x < kWidth; ++x) {
        EXPECT_FALSE(black(image, x, kAxisRow)) << x;
    }
}

TEST(Pictures, SketchSplashAndIconsHaveTheirSizes)
{
    EXPECT_EQ(load(pictures::kHookLength).size(), QSize(89, 105));
    const QImage splash = load(pictures::kSplash);
    EXPECT_EQ(splash.size(), QSize(320, 200));
    EXPECT_FALSE(splash.allGray()); // a colour rendering
    for (const char* icon :
         {pictures::kQuitIcon, pictures::kQuitIconDisabled, pictures::kUsageIcon,
          pictures::kUsageIconDisabled, pictures::kVersionIcon, pictures::kVersionIconDisabled}) {
        EXPECT_EQ(load(icon).size(), QSize(16, 16)) << icon;
    }
    // The hook sketch lies on the window's own background.
    EXPECT_EQ(qAlpha(load(pictures::kHookLength).pixel(0, 0)), 0);
}

// The largest difference in any colour channel between two pictures of the same size.
int largestChannelDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// A window shows each picture from a copy at the size of its box; it must look as the full
// picture stretched by the label did. The copies are shrunk by exact area averaging, so that
// they are the same on every processor; Qt's smooth scaling averages the same areas with
// fixed-point weights (and picks processor-specific code to do it), so the two may differ by
// one step of rounding in a channel, never more.
TEST(Pictures, ShownCopiesAreTheFullPicturesAsALabelStretchesThem)
{
    const struct
    {
        const char* full;
        const char* shown;
        QSize size;
    } cases[] = {{pictures::kRoundOpposite, pictures::kRoundOppositeShown, {153, 41}},
                 {pictures::kRoundSame, pictures::kRoundSameShown, {153, 41}},
                 {pictures::kUOpposite, pictures::kUOppositeShown, {153, 41}},
                 {pictures::kUSame, pictures::kUSameShown, {153, 41}},
                 {pictures::kCompression, pictures::kCompressionShown, {217, 65}},
                 {pictures::kSplash, pictures::kSplashShown, {265, 177}}};
    for (const auto& c : cases) {
        const QImage stretched = QPixmap(QString::fromLatin1(c.full))
                                     .toImage()
                                     .scaled(c.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_RGB32);
        const QImage shown = load(c.shown).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), stretched.size()) << c.shown;
        EXPECT_LE(largestChannelDifference(shown, stretched), 1) << c.shown;
    }
}

} // namespace
} // namespace helmaro
