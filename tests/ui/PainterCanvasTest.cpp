// The drawing surface over QPainter: texts on an opaque white cell, never clipped; pictures
// stretched into their box; dash-dot lines broken; the frame's pen as wide as asked.

#include "ui/print/PainterCanvas.h"

#include "ui/widgets/Resources.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

// Each test paints through a PainterCanvas onto one in-memory image, then reads single pixels or
// counts dark ones. Painter and canvas live in an inner block, so painting has ended before the
// image is read. The ground starts black, which makes white fills visible.
class PainterCanvasTest : public testing::Test
{
protected:
    void SetUp() override
    {
        initResources();
        m_image.fill(Qt::black);
    }

    // QRect's bottom() and right() are the last row and column inside it, hence the inclusive
    // loops. The area must lie within the image.
    int blackPixels(const QRect& area) const
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += qGray(m_image.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        return count;
    }

    // A QImage made by size has uninitialised pixels until SetUp fills it.
    QImage m_image{1200, 400, QImage::Format_RGB32};
};

TEST_F(PainterCanvasTest, TextStandsOnAnOpaqueWhiteCellAtItsTopLeftCorner)
{
    {
        QPainter painter(&m_image);
        PainterCanvas canvas(painter, m_image.width(), m_image.height());
        canvas.setFontSize(9);
        canvas.textOut(100, 50, "スプリング要目");
    }
    EXPECT_EQ(qGray(m_image.pixel(101, 51)), 255) << "the cell's corner is white over black";
    EXPECT_LT(qGray(m_image.pixel(99, 49)), 128) << "nothing above or left of the cell";
    EXPECT_GT(blackPixels({100, 50, 80, 12}), 20) << "the glyphs are drawn";
}

TEST_F(PainterCanvasTest, RectanglesAndEllipsesAreFilledWhiteInsideTheirOutline)
{
    {
        QPainter painter(&m_image);
        PainterCanvas canvas(painter, m_image.width(), m_image.height());
        canvas.setPenWidth(6);
        canvas.rectangle(50, 50, 250, 150);
        canvas.ellipse(300, 50, 400, 150);
    }
    // The middle of the first box: (50 + 250) / 2 = 150, (50 + 150) / 2 = 100.
    EXPECT_EQ(qGray(m_image.pixel(150, 100)), 255);
    EXPECT_LT(qGray(m_image.pixel(150, 51)), 128) << "the outline";
    EXPECT_EQ(qGray(m_image.pixel(350, 100)), 255);
}

TEST_F(PainterCanvasTest, PicturesAreStretchedIntoTheirBox)
{
    m_image.fill(Qt::white);
    {
        QPainter painter(&m_image);
        PainterCanvas canvas(painter, m_image.width(), m_image.height());
        // Doubling gives 1192 by 306, which fits the image; source column 36 lands on columns 72
        // and 73.
        canvas.stretchDraw(0, 0, 596 * 2, 153 * 2, SpringPicture::Compression);
    }
    // The compression picture's ground face at column 36 runs to its bottom edge: doubled.
    EXPECT_LT(qGray(m_image.pixel(36 * 2 + 1, 152 * 2)), 200);
    EXPECT_EQ(qGray(m_image.pixel(300 * 2, 40 * 2)), 255) << "the blank middle";
}

TEST_F(PainterCanvasTest, DashDotLinesAreBroken)
{
    // On the black ground blackPixels would count the background as ink.
    m_image.fill(Qt::white);
    {
        QPainter painter(&m_image);
        PainterCanvas canvas(painter, m_image.width(), m_image.height());
        canvas.setPenStyle(PenStyle::DashDot);
        canvas.setPenWidth(1);
        canvas.moveTo(0, 200);
        canvas.lineTo(599, 200);
    }
    const int inked = blackPixels({0, 199, 600, 3});
    EXPECT_GT(inked, 200);
    // The strip holds 1800 pixels and the limit is 5400 / 4 = 1350.
    EXPECT_LT(inked, 3 * 600 * 3 / 4) << "gaps between the dashes";
}

} // namespace
} // namespace helmaro
