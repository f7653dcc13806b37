// The drawing of any sheet on any page size, on a recording canvas. The input: the page's
// width and height (two bytes each, 1 to 65536 pixels), a byte choosing the spring kind, hook
// kind and direction, then a spring file. Every point lies on the page, and each sheet text
// that the drawing shows is drawn exactly as the sheet holds it.

#include "core/drawing/DrawingSheet.h"
#include "core/drawing/SpringDrawings.h"
#include "core/sheet/SpringFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

class CheckingCanvas : public helmaro::PrintCanvas
{
public:
    CheckingCanvas(int width, int height) : m_width(width), m_height(height) {}

    int pageWidth() const override { return m_width; }
    int pageHeight() const override { return m_height; }
    void setPenStyle(helmaro::PenStyle) override {}
    void setPenWidth(int pixels) override
    {
        if (pixels < 0) {
            fail("a negative pen width");
        }
    }
    void setFontSize(int) override {}
    void moveTo(int x, int y) override { onPage(x, y); }
    void lineTo(int x, int y) override { onPage(x, y); }
    void rectangle(int x1, int y1, int x2, int y2) override { box(x1, y1, x2, y2); }
    void ellipse(int x1, int y1, int x2, int y2) override { box(x1, y1, x2, y2); }
    void textOut(int x, int y, const std::string& text) override
    {
        onPage(x, y);
        texts.push_back(text);
    }
    void stretchDraw(int x1, int y1, int x2, int y2, helmaro::SpringPicture) override { box(x1, y1, x2, y2); }

    bool drew(const std::string& text) const
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::vector<std::string> texts;

private:
    void onPage(int x, int y) const
    {
        if (x < 0 || y < 0 || x > m_width || y > m_height) {
            fail("a point off the page");
        }
    }
    void box(int x1, int y1, int x2, int y2) const
    {
        onPage(x1, y1);
        onPage(x2, y2);
    }

    int m_width;
    int m_height;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5) {
        return 0;
    }
    const int width = (data[0] | data[1] << 8) + 1;
    const int height = (data[2] | data[3] << 8) + 1;
    const std::uint8_t choice = data[4];
    const helmaro::DataSheet sheet =
        helmaro::readSpringFile(std::string_view(reinterpret_cast<const char*>(data) + 5, size - 5));

    const bool tension = (choice & 1) == 0;
    const auto hooks = (choice & 2) != 0 ? helmaro::HookKind::U : helmaro::HookKind::Round;
    const auto direction =
        (choice & 4) != 0 ? helmaro::HookDirection::Same : helmaro::HookDirection::Opposite;
    const helmaro::DrawingContent content =
        tension ? helmaro::tensionDrawing(sheet, hooks, direction, "2026/12/16")
                : helmaro::compressionDrawing(sheet, "2026/12/16");
    CheckingCanvas canvas(width, height);
    helmaro::DrawingSheet::draw(canvas, content);

    // The title block's texts, the free length and, for U hooks, the hook lengths.
    std::vector<std::string> shown{sheet.line(0), sheet.line(2), sheet.line(4), sheet.line(6),
                                   "(" + sheet.line(tension ? 24 : 16) + ")"};
    if (tension && hooks == helmaro::HookKind::U) {
        shown.push_back(sheet.line(18));
        shown.push_back(sheet.line(20));
    }
    for (const helmaro::SpringDataRow& row : content.rows) {
        shown.push_back(row.value);
    }
    for (const std::string& text : shown) {
        if (!text.empty() && !canvas.drew(text)) {
            fail("a sheet text is not drawn as it stands");
        }
    }
    // Each row's value is its sheet line with the unit appended, never reformatted.
    const std::size_t valueLines[2][11] = {{8, 10, 22, 12, 24, 14, 26, 16, 28, 30, 32},
                                           {8, 10, 20, 22, 12, 16, 18, 26, 24, 28, 30}};
    for (std::size_t i = 0; i < 11; ++i) {
        if (content.rows[i].value.rfind(sheet.line(valueLines[tension ? 0 : 1][i]), 0) != 0) {
            fail("a row does not start with its sheet line");
        }
    }
    return 0;
}
