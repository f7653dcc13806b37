// The printed drawing on a recording canvas: the sheet's mapping to device pixels, the order of
// drawing, and what the tension and compression contents put on the page.

#include "core/drawing/DrawingSheet.h"

#include "core/drawing/SheetMapping.h"
#include "core/drawing/SpringDrawings.h"
#include "core/sheet/SpringFile.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace helmaro {
namespace {

// Writes every call as one line of text.
class RecordingCanvas : public PrintCanvas
{
public:
    // The page size is fixed here and drives the whole mapping, so a test picks it to get pixel
    // numbers that are easy to check.
    RecordingCanvas(int width, int height) : m_width(width), m_height(height) {}

    int pageWidth() const override { return m_width; }
    int pageHeight() const override { return m_height; }
    void setPenStyle(PenStyle style) override
    {
        // Any style other than solid is logged as dash-dot.
        log(style == PenStyle::Solid ? "style solid" : "style dashdot");
    }
    void setPenWidth(int pixels) override { log("width " + std::to_string(pixels)); }
    void setFontSize(int points) override { log("font " + std::to_string(points)); }
    void moveTo(int x, int y) override { log("move " + xy(x, y)); }
    void lineTo(int x, int y) override { log("line " + xy(x, y)); }
    void rectangle(int x1, int y1, int x2, int y2) override
    {
        log("rectangle " + xy(x1, y1) + " " + xy(x2, y2));
    }
    void ellipse(int x1, int y1, int x2, int y2) override { log("ellipse " + xy(x1, y1) + " " + xy(x2, y2)); }
    void textOut(int x, int y, const std::string& text) override { log("text " + xy(x, y) + " " + text); }
    void stretchDraw(int x1, int y1, int x2, int y2, SpringPicture picture) override
    {
        // The picture is logged as the number of its enumerator, so reordering the SpringPicture
        // enumerators changes the expected text.
        log("picture " + xy(x1, y1) + " " + xy(x2, y2) + " " + std::to_string(static_cast<int>(picture)));
    }

    // Kept in the order of the calls and public, because the tests check neighbouring calls by
    // index as well as searching for single ones.
    std::vector<std::string> calls;

    // The index of the first call that starts with `prefix`, or calls.size().
    std::size_t first(const std::string& prefix, std::size_t from = 0) const
    {
        for (std::size_t i = from; i < calls.size(); ++i) {
            // Searching backwards from position 0 can match just at the start, which makes this a
            // prefix test. A prefix also matches longer numbers: "width 2" would find "width 20".
            if (calls[i].rfind(prefix, 0) == 0) {
                return i;
            }
        }
        return calls.size();
    }
    std::size_t last(const std::string& prefix) const
    {
        // The index runs one ahead of the element, so the unsigned counter stops at zero and does
        // not wrap, even on an empty log. A missing prefix gives calls.size(), as in the forward
        // search, so a result must be checked before it is used as an index.
        for (std::size_t i = calls.size(); i > 0; --i) {
            if (calls[i - 1].rfind(prefix, 0) == 0) {
                return i - 1;
            }
        }
        return calls.size();
    }
    bool has(const std::string& call) const
    {
        // Compares the whole line, unlike the two searches, so position and text must both match
        // exactly.
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

private:
    static std::string xy(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    void log(const std::string& call) { calls.push_back(call); }

    int m_width;
    int m_height;
};

DataSheet exampleSheet(const char* name)
{
    // Binary mode keeps the bytes of the file as they are, with no newline translation on Windows.
    // A file that cannot be opened reads as an empty string here, and the failure shows up later
    // in the values.
    std::ifstream in(std::string(HELMARO_TEST_DATA) + "/" + name, std::ios::binary);
    return readSpringFile(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// A page size in pixels with the two pen widths expected on it.
struct MappingCase
{
    int width;
    int height;
    int thick;
    int thin;
};

class SheetMappings : public testing::TestWithParam<MappingCase>
{
};

TEST_P(SheetMappings, PenWidthsRoundTiesToEven)
{
    const SheetMapping map(GetParam().width, GetParam().height);
    EXPECT_EQ(map.thickPen(), GetParam().thick);
    EXPECT_EQ(map.thinPen(), GetParam().thin);
}

// The thin widths agree with width / 3000: 1500 gives 0.5 and goes to the even 0, 1501 lies just
// over the half and gives 1, and 4500 gives 1.5 and goes to 2.
INSTANTIATE_TEST_SUITE_P(Widths, SheetMappings,
                         testing::Values(MappingCase{4800, 6800, 6, 2}, MappingCase{2400, 3400, 3, 1},
                                         MappingCase{1500, 2100, 2, 0}, MappingCase{1501, 2100, 2, 1},
                                         MappingCase{4500, 6000, 6, 2}));

TEST(SheetMapping, FrameAndFigureSlotOnA4800By6800Page)
{
    // The sheet is 199 units wide and 287 high, spread over the whole page. Unit 16 across is 4800
    // * 16 / 199 = 385.93, so 386; unit 5 down is 6800 * 5 / 287 = 118.47, so 118. The first four
    // values are the frame's corners, the next four those of the picture, and the drawing test
    // below expects the same numbers.
    const SheetMapping map(4800, 6800);
    EXPECT_EQ(map.x(16), 386);
    EXPECT_EQ(map.y(5), 118);
    EXPECT_EQ(map.x(191), 4607);
    EXPECT_EQ(map.y(272), 6445);
    EXPECT_EQ(map.x(66), 1592);
    EXPECT_EQ(map.y(105), 2488);
    EXPECT_EQ(map.x(126), 3039);
    EXPECT_EQ(map.y(120.3L), 2850);
    // Each axis has its own scale: a landscape page stretches the sheet.
    const SheetMapping landscape(6800, 4800);
    EXPECT_EQ(landscape.x(199), 6800);
    EXPECT_EQ(landscape.y(287), 4800);
}

TEST(SheetMapping, HalvesGoToTheEvenNeighbour)
{
    // 199 * 0.5 / 199 = 0.5 and 199 * 1.5 / 199 = 1.5 on a 199-pixel-wide page.
    const SheetMapping map(199, 287);
    EXPECT_EQ(map.x(0.5L), 0);
    EXPECT_EQ(map.x(1.5L), 2);
    // 2.5 tells the rules apart: rounding halves away from zero would give 3.
    EXPECT_EQ(map.y(2.5L), 2);
}

TEST(DrawingSheet, DrawsInTheFixedOrder)
{
    RecordingCanvas canvas(4800, 6800);
    DrawingSheet::draw(
        canvas, tensionDrawing(exampleSheet("example.Tsp"), HookKind::U, HookDirection::Same, "2026/12/16"));
    const auto& calls = canvas.calls;
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[0], "style solid");
    EXPECT_EQ(calls[1], "width 6");
    EXPECT_EQ(calls[2], "rectangle 386,118 4607,6445");
    EXPECT_EQ(calls[3], "picture 1592,2488 3039,2850 3"); // imgTsp4
    EXPECT_EQ(calls[4], "width 2");                       // the figure's items, thin

    // Every text before every rule: the last text comes before the rules' thin pen.
    const std::size_t lastText = canvas.last("text ");
    // The search starts at 5 to pass over the thin pen set at call 4 for the figure; the next one
    // belongs to the rules.
    const std::size_t rules = canvas.first("width 2", 5);
    EXPECT_LT(lastText, rules);
    EXPECT_EQ(calls[lastText], "text 2291,3317 (56)"); // 4800 * 95 / 199 = 2291.46
    // The dash-dot centre lines come last, after the two circles.
    const std::size_t dashDot = canvas.first("style dashdot");
    // Six calls remain from here: the style, the pen width, and a move and a line for each of two
    // centre lines. If no dash-dot style was set, the index equals the size and this fails before
    // the lookups below.
    ASSERT_EQ(dashDot, calls.size() - 6);
    EXPECT_EQ(calls[dashDot - 1].rfind("ellipse", 0), 0u);
    EXPECT_EQ(calls[dashDot + 1], "width 2");
    // Unit 115 is the middle of the circles, which the compression test below finds spanning 110
    // to 120.
    EXPECT_EQ(calls.back(), "line " + std::to_string(SheetMapping(4800, 6800).x(115)) + "," +
                                std::to_string(SheetMapping(4800, 6800).y(256)));
    // The font sizes in their turn: labels and tolerances 6, revision numbers 5, values 9.
    EXPECT_LT(canvas.first("font 6"), canvas.first("font 5"));
    EXPECT_LT(canvas.first("font 5"), canvas.first("font 9"));
}

TEST(DrawingSheet, TheToleranceTableStrikeAndTheProjectionSymbol)
{
    RecordingCanvas canvas(199 * 10, 287 * 10); // ten pixels a unit: easy to read
    DrawingSheet::draw(canvas, compressionDrawing(exampleSheet("example.Csp"), "2026/12/16"));
    // Down between the two classes, then diagonally across 精 to its top left corner.
    const std::size_t strike = canvas.first("move 1805,50");
    // Covers a missing call too, since the index would then be the size of the log.
    ASSERT_LT(strike + 2, canvas.calls.size());
    EXPECT_EQ(canvas.calls[strike + 1], "line 1805,330");
    EXPECT_EQ(canvas.calls[strike + 2], "line 1695,50");
    // Both circles are centred on unit 115, 243, with radii of 5 and 3 units.
    EXPECT_TRUE(canvas.has("ellipse 1100,2380 1200,2480"));
    EXPECT_TRUE(canvas.has("ellipse 1120,2400 1180,2460"));
    // The tolerance texts column by column: the ranges, the two headers, then each class.
    const std::size_t header = canvas.first("text 1540,60 呼び寸法区分");
    // The offsets count seven ranges (1 to 7), two headers (8 and 9) and seven tolerances for each
    // class (10 to 16 and 17 to 23), with the note at 24. They hold only while no pen or font call
    // comes between these texts.
    EXPECT_EQ(canvas.calls[header + 1], "text 1515,95 1以上4以下");
    EXPECT_EQ(canvas.calls[header + 8], "text 1740,60 精");
    EXPECT_EQ(canvas.calls[header + 9], "text 1850,60 普");
    EXPECT_EQ(canvas.calls[header + 10], "text 1710,95 ±0.05");
    EXPECT_EQ(canvas.calls[header + 17], "text 1820,95 ±0.10");
    EXPECT_EQ(canvas.calls[header + 24], "text 1580,350 指示なき寸法公差は 普 とする");
}

TEST(SpringDrawings, TensionRowsValuesAndTitleBlock)
{
    const DrawingContent content =
        tensionDrawing(exampleSheet("example.Tsp"), HookKind::Round, HookDirection::Opposite, "2026/12/16");
    const std::pair<const char*, const char*> rows[] = {
        {"線径", "2mm"},       {"コイル外径", "20mm"},       {"コイル平均径", "18mm"},  {"有効巻数", "10巻"},
        {"自由長", "56mm"},    {"取付長", "60mm"},           {"取付荷重", "2.6467kgf"}, {"荷重長", "70mm"},
        {"荷重", "5.3901kgf"}, {"ばね定数", "0.2743kgf/mm"}, {"初張力", "1.5493kgf"}};
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(content.rows[i].label, rows[i].first) << i;
        EXPECT_EQ(content.rows[i].value, rows[i].second) << i;
    }
    // The content holds the bare number; the brackets around it are added when the sheet is drawn,
    // as the text at 950,1400 shows.
    EXPECT_EQ(content.freeLength, "56");
    EXPECT_EQ(content.material, "SWP");
    EXPECT_EQ(content.figure.picture, SpringPicture::TensionRoundOpposite);
    EXPECT_TRUE(content.figure.items.empty()) << "round hooks have no hook length dimensions";

    RecordingCanvas canvas(1990, 2870);
    DrawingSheet::draw(canvas, content);
    EXPECT_TRUE(canvas.has("text 410,120 2mm"));
    EXPECT_TRUE(canvas.has("text 950,1400 (56)"));
    EXPECT_TRUE(canvas.has("text 1470,2580 2026/12/16"));
    // This is the spot where the next test finds the U1 text for a U hook.
    EXPECT_FALSE(canvas.has("text 747,1300 16")) << "U1 is not printed with round hooks";
}

TEST(SpringDrawings, UHooksAddTheirLengthDimensions)
{
    DataSheet sheet = exampleSheet("example.Tsp");
    sheet.replaceLine(18, "12.5");
    sheet.replaceLine(20, "");
    const DrawingContent content = tensionDrawing(sheet, HookKind::U, HookDirection::Opposite, "");
    EXPECT_EQ(content.figure.picture, SpringPicture::TensionUOpposite);
    RecordingCanvas canvas(1990, 2870);
    DrawingSheet::draw(canvas, content);
    // Extension lines first, then the dimension lines, the arrowheads and the two texts.
    const std::size_t first = canvas.first("width 1");
    ASSERT_LT(first + 23, canvas.calls.size());
    EXPECT_EQ(canvas.calls[first + 1], "move 867,1200");
    EXPECT_EQ(canvas.calls[first + 2], "line 867,1400");
    EXPECT_EQ(canvas.calls[first + 5], "move 697,1350");
    EXPECT_EQ(canvas.calls[first + 6], "line 867,1350");
    // The offsets follow from the calls each shape takes: two extension lines and two dimension
    // lines at two calls each fill 1 to 8, and four arrowheads at three calls each fill 9 to 20.
    EXPECT_EQ(canvas.calls[first + 9], "move 727,1330");
    // An arrowhead is one stroke through its tip: from 727,1330 to the end of the dimension line
    // at 697,1350 and back out to 727,1370, three units long and two to either side.
    EXPECT_EQ(canvas.calls[first + 10], "line 697,1350");
    EXPECT_EQ(canvas.calls[first + 11], "line 727,1370");
    EXPECT_EQ(canvas.calls[first + 21], "text 747,1300 12.5");
    EXPECT_EQ(canvas.calls[first + 22], "text 1113,1300 ")
        << "an empty line leaves the dimension without text";
    // The next font size follows at once, so the figure adds nothing after its two texts.
    EXPECT_EQ(canvas.calls[first + 23], "font 6");
}

TEST(SpringDrawings, CompressionRowsAndEmptyLines)
{
    const DrawingContent content = compressionDrawing(exampleSheet("example.Csp"), "");
    EXPECT_EQ(content.rows[2].label, "コイル平均径");
    EXPECT_EQ(content.rows[2].value, "18mm");
    EXPECT_EQ(content.rows[3].value, "16mm");
    EXPECT_EQ(content.rows[4].value, "10巻");
    EXPECT_EQ(content.rows[7].value, "2.7435kgf");
    EXPECT_EQ(content.rows[8].value, "22mm");
    // The last row prints its value alone, with neither a label nor a unit.
    EXPECT_EQ(content.rows[10].label, "");
    EXPECT_EQ(content.rows[10].value, "8000");
    EXPECT_EQ(content.freeLength, "50");
    EXPECT_EQ(content.material, "SWO～");
    EXPECT_TRUE(content.figure.items.empty());

    // A short sheet prints its missing lines as empty: units alone and "()".
    const DrawingContent empty = compressionDrawing(DataSheet(DataSheet::Lines(10)), "");
    // Ten lines are fewer than the rows ask for; a line past the end reads as empty, so the unit
    // is still appended to nothing.
    EXPECT_EQ(empty.rows[5].value, "mm");
    EXPECT_EQ(empty.rows[10].value, "");
    RecordingCanvas canvas(1990, 2870);
    DrawingSheet::draw(canvas, empty);
    EXPECT_TRUE(canvas.has("text 950,1400 ()"));
}

} // namespace
} // namespace helmaro
