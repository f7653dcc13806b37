/*
 * Lays a calculation report out in millimetres and paints it page by page. The constructor has
 * sections() build a list of titles, measured heights and painting functions, then gives each
 * section a page and a top; paintPage only looks those places up. A section's stated height and
 * the offsets its painting function uses must agree, because nothing checks them against each
 * other while painting. The painting functions capture this object and paint through its painter,
 * so both must stay alive and in place until the last page is done.
 */
#include "ui/print/ReportPages.h"

#include "core/report/CheckSentences.h"
#include "ui/widgets/Faces.h"
#include "ui/widgets/ForceChartPainter.h"
#include "ui/widgets/FormBuilder.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace helmaro {

namespace {

// The page, in millimetres from the paper's top-left corner.
constexpr double kLeft = 15;
// With 15 mm on the left this leaves 210 - 15 - 180 = 15 mm on the right of an A4 page.
constexpr double kWidth = 180;
constexpr double kTop = 12;
constexpr double kBottom = 285;
constexpr double kTitleHeight = 8;
constexpr double kBlockRow = 8;
// 12 + 8 + 2 x 8 + 5 = 41 mm, so a page offers its sections 285 - 41 = 244 mm.
constexpr double kBodyTop = kTop + kTitleHeight + 2 * kBlockRow + 5;

constexpr double kHeadingHeight = 7;
constexpr double kHeaderRow = 5.5;
constexpr double kRow = 5.2;
constexpr double kPadding = 1.2;
// paintCell stops shrinking a text at this size and shortens it instead.
constexpr double kSmallestPoints = 5;
constexpr double kSectionGap = 5;
constexpr double kOutlineHeight = 58;
constexpr double kChartHeight = 82;
// The thinnest lines, and those of the frames.
constexpr double kThin = 0.18;
constexpr double kFrame = 0.35;

const QColor kFailing(255, 0, 0);
const QColor kShade(236, 236, 236);
const QColor kGrey(90, 90, 90);

// The columns of the inputs and results, and of the checks, in millimetres; in SI a column of
// the kgf figures follows the unit.
constexpr double kRowColumns[] = {46, 16, 30, 20, 42, 26};
// Each of these column sets adds up to kWidth, here 42 + 14 + 24 + 14 + 26 + 36 + 24 = 180. The
// frame is drawn at kWidth whatever the columns are, so a column made wider has to be paid for by
// another one in the same set.
constexpr double kSiRowColumns[] = {42, 14, 24, 14, 26, 36, 24};
constexpr double kCheckColumns[] = {62, 26, 16, 20, 56};
constexpr double kSiCheckColumns[] = {56, 22, 14, 26, 18, 44};
// The particulars table's and the loads table's.
constexpr double kParticularColumns[] = {50, 14, 32, 16, 68};
// The number and order of the columns must match the headers and cells that the painting method
// builds for the same unit system.
constexpr double kSiParticularColumns[] = {46, 12, 28, 14, 30, 50};
constexpr double kLoadColumns[] = {52, 30, 34, 30, 34};
constexpr double kSiLoadColumns[] = {40, 20, 24, 24, 20, 26, 26};

QFont gothic(double points, bool bold = false)
{
    QFont font = gothicFace();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

// The painter must already be active, since its device gives the resolution: 600 dots an inch make
// 600 / 25.4, about 23.6 pixels a millimetre. The fonts and this scale have to be set before
// sections() runs, because it measures wrapped text with them.
ReportPages::ReportPages(const ReportContent& content, QPainter& painter, QPointF paperCorner)
    : m_content(content), m_painter(&painter), m_pixelsPerMm(painter.device()->logicalDpiX() / 25.4),
      m_corner(paperCorner), m_text(gothic(8.5)), m_small(gothic(6.5)), m_heading(gothic(10.5, true)),
      m_title(gothic(15, true))
{
    // Each section on the page where it fits whole.
    m_sections = sections();
    int page = 0;
    double y = kBodyTop;
    for (const Section& section : m_sections) {
        // The outline section needs 7 + 58 = 65 mm: at y = 220 it ends exactly at 285 and stays,
        // at y = 230 it would end at 295 and moves to the next page. The second condition keeps a
        // section taller than a whole page from leaving an empty page before it; it starts at the
        // top and runs past the bottom.
        if (y + kHeadingHeight + section.height > kBottom && y > kBodyTop) {
            ++page;
            y = kBodyTop;
        }
        // m_places runs parallel to m_sections: the same index in both is the same section.
        m_places.push_back({page, y});
        // The gap is added after the fit was tested, so a section may use the page down to its
        // very bottom.
        y += kHeadingHeight + section.height + kSectionGap;
    }
    // `page` counts from zero, and a report with no sections would still have one page for its
    // title block.
    m_pageCount = page + 1;
}

QPointF ReportPages::at(double xMm, double yMm) const
{
    // Positions count from the paper's corner, while the painter may count from the printable
    // area's. printOn therefore passes a corner with negative coordinates, which moves the layout
    // up and to the left by the printer's margins.
    return m_corner + QPointF(px(xMm), px(yMm));
}

QRectF ReportPages::box(double xMm, double yMm, double widthMm, double heightMm) const
{
    return QRectF(at(xMm, yMm), QSizeF(px(widthMm), px(heightMm)));
}

void ReportPages::paintPage(int page) const
{
    // The title block is repeated on every page, with that page's own number.
    paintTitleBlock(page);
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        if (m_places[i].page == page) {
            paintHeading(m_places[i].top, m_sections[i].title);
            // The content starts one heading height below the section's top, the same amount the
            // constructor added when it tested the fit.
            m_sections[i].paint(m_places[i].top + kHeadingHeight);
        }
    }
}

bool ReportPages::paintAll(QPagedPaintDevice& device) const
{
    for (int page = 0; page < m_pageCount; ++page) {
        // The device already has a page open when painting starts, so a new one is asked for only
        // between pages: three pages need two calls.
        if (page > 0 && !device.newPage()) {
            return false;
        }
        paintPage(page);
    }
    return true;
}

std::vector<ReportPages::Section> ReportPages::sections() const
{
    // Each section's title and the height and painting of what stands under it; the headings
    // are numbered in the order the sections come.
    std::vector<Section> list;
    const ParticularsTable& particulars = m_content.particulars;
    if (!particulars.rows.empty()) {
        // The particulars table, the loads table under it, the factor the stresses include and the
        // makers' advice.
        QStringList notes;
        // The factor and each piece of advice become one line of a single text, so they are
        // measured and painted in one go. With neither, the notes take no height at all.
        if (!particulars.wahl.empty()) {
            notes << QCoreApplication::translate("ReportPages", "応力はワールの修正係数 %1 を含みます。")
                         .arg(toQString(particulars.wahl));
        }
        for (const std::string& advice : particulars.advice) {
            notes << QCoreApplication::translate("ReportPages", "注: %1").arg(toQString(advice));
        }
        const QString noteText = notes.join(QLatin1Char('\n'));
        // The 1.5 mm is the gap between the loads table and the notes; the painting function below
        // adds the same amount before it paints them.
        const double notesHeight = noteText.isEmpty() ? 0 : wrappedHeight(noteText, m_text, kWidth) + 1.5;
        const double particularsHeight = tableHeight(particulars.rows.size());
        // The painting functions run after sections() has returned, so they hold the texts and
        // heights by copy; a reference to a local would dangle by then. The 3 mm between the two
        // tables appears in the height and in both offsets below it, and has to be changed in all
        // of them together.
        list.push_back(
            {QCoreApplication::translate("ReportPages", "要目表（%1）").arg(toQString(particulars.grade)),
             particularsHeight + 3 + tableHeight(particulars.loads.size()) + notesHeight,
             [=, this](double top) {
                 paintParticulars(top);
                 paintLoads(top + particularsHeight + 3);
                 if (!noteText.isEmpty()) {
                     paintWrapped(top + particularsHeight + 3 + tableHeight(particulars.loads.size()) + 1.5,
                                  noteText, m_text, kWidth, Qt::black);
                 }
             }});
    }
    list.push_back({QCoreApplication::translate("ReportPages", "入力"), tableHeight(m_content.inputs.size()),
                    [this](double top) { paintInputsOrResults(top, m_content.inputs); }});

    // Under the results the rules' verdict, then the word on the whole spring, checks included.
    const QFont verdictFont = gothic(9);
    const QFont overallFont = gothic(9, true);
    const QString verdict = toQString(m_content.verdictText);
    const QString overall = toQString(m_content.overall);
    // Measured with the font it is painted in. The 3.5 mm added to the section's height below are
    // the 2 mm above the verdict and the 1.5 mm between it and the overall word.
    const double verdictHeight = wrappedHeight(verdict, verdictFont, kWidth);
    list.push_back({QCoreApplication::translate("ReportPages", "計算結果と設計基準"),
                    tableHeight(m_content.results.size()) + verdictHeight +
                        wrappedHeight(overall, overallFont, kWidth) + 3.5,
                    [=, this](double top) {
                        paintInputsOrResults(top, m_content.results);
                        const double below = top + tableHeight(m_content.results.size()) + 2;
                        // Any verdict other than Passed is painted in the failing colour, while
                        // the overall word takes its colour from its own flag, so the two can
                        // differ.
                        const bool passed = m_content.verdict == ReportContent::Verdict::Passed;
                        paintWrapped(below, verdict, verdictFont, kWidth,
                                     passed ? QColor(Qt::black) : kFailing);
                        paintWrapped(below + verdictHeight + 1.5, overall, overallFont, kWidth,
                                     m_content.overallHolds ? QColor(Qt::black) : kFailing);
                    }});

    if (m_content.outline) {
        list.push_back({QCoreApplication::translate("ReportPages", "ばねの形状"), kOutlineHeight,
                        [this](double top) { paintOutline(box(kLeft, top, kWidth, kOutlineHeight)); }});
    }

    const QString settings =
        QCoreApplication::translate("ReportPages", "検討の条件: ") + toQString(m_content.settings);
    // The settings text wraps over as many lines as it needs, and the checks table starts below
    // it. The 1.5 mm gap is part of this height, so the painting function adds nothing more.
    const double settingsHeight = wrappedHeight(settings, m_text, kWidth) + 1.5;
    list.push_back({QCoreApplication::translate("ReportPages", "工学的な検討"),
                    settingsHeight + tableHeight(m_content.checks.size()),
                    [this, settings, settingsHeight](double top) {
                        paintWrapped(top, settings, m_text, kWidth, Qt::black);
                        paintChecks(top + settingsHeight);
                    }});

    if (m_content.diagram) {
        list.push_back({QCoreApplication::translate("ReportPages", "荷重と長さの線図"), kChartHeight,
                        [this](double top) {
                            ForceChartPainter chart(*m_content.diagram);
                            // The chart's sizes are set in screen pixels of 1/96 inch.
                            chart.setBounds(box(kLeft, top, kWidth, kChartHeight), px(25.4 / 96));
                            chart.paint(*m_painter, gothic(8));
                        }});
    }
    // Numbered once the list is complete, because some sections are optional: without the
    // particulars and the outline the checks are "3.", with both they are "5.". The title is put
    // in last, so a percent sign in it is not taken for a place marker.
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].title = QStringLiteral("%1. %2").arg(i + 1).arg(list[i].title);
    }
    return list;
}

void ReportPages::paintTitleBlock(int page) const
{
    QPainter& p = *m_painter;
    p.setFont(m_title);
    p.setPen(Qt::black);
    p.drawText(box(kLeft, kTop, kWidth, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               toQString(m_content.title));

    struct Cell
    {
        QString label;
        QString value;
        double width;
    };
    // The total is known before the first page is painted, since the constructor has placed all
    // the sections by then.
    const QString pageText = QStringLiteral("%1/%2").arg(page + 1).arg(m_pageCount);
    // The widths in each row add up to kWidth: 70 + 40 + 40 + 30 and 70 + 40 + 70 are both 180.
    // The outer frame is drawn at that width.
    const std::vector<Cell> rows[] = {
        {{QCoreApplication::translate("ReportPages", "名称"), toQString(m_content.name), 70},
         {QCoreApplication::translate("ReportPages", "部品コード"), toQString(m_content.partCode), 40},
         {QCoreApplication::translate("ReportPages", "図番"), toQString(m_content.drawingNumber), 40},
         {QCoreApplication::translate("ReportPages", "ページ"), pageText, 30}},
        {{QCoreApplication::translate("ReportPages", "材質"), toQString(m_content.material), 70},
         {QCoreApplication::translate("ReportPages", "日付"), toQString(m_content.date), 40},
         {QCoreApplication::translate("ReportPages", "プログラム"), toQString(m_content.program), 70}},
    };
    // The block runs from 12 + 8 + 1 = 21 mm to 37 mm, which leaves 4 mm before the sections begin
    // at 41 mm.
    const double blockTop = kTop + kTitleHeight + 1;
    p.setPen(QPen(Qt::black, px(kThin)));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 2; ++row) {
        double x = kLeft;
        const double y = blockTop + row * kBlockRow;
        for (const Cell& cell : rows[row]) {
            // Set again for each cell, because the label and the value of the previous cell have
            // changed the pen.
            p.setPen(QPen(Qt::black, px(kThin)));
            p.drawRect(box(x, y, cell.width, kBlockRow));
            p.setFont(m_small);
            p.setPen(kGrey);
            p.drawText(box(x + kPadding, y + 0.4, cell.width - 2 * kPadding, 3), Qt::AlignLeft | Qt::AlignTop,
                       cell.label);
            // The label keeps the top of the cell and the value gets the remaining 8 - 2.8 = 5.2
            // mm, as high as a table row.
            paintCell(QRectF(at(x, y + 2.8), QSizeF(px(cell.width), px(kBlockRow - 2.8))), cell.value,
                      gothic(9.5), Qt::AlignLeft | Qt::AlignVCenter);
            x += cell.width;
        }
    }
    // The thicker frame comes last, so that it covers the thin outer edges of the cells.
    p.setPen(QPen(Qt::black, px(kFrame)));
    p.drawRect(box(kLeft, blockTop, kWidth, 2 * kBlockRow));
}

void ReportPages::paintHeading(double top, const QString& text) const
{
    m_painter->setFont(m_heading);
    m_painter->setPen(Qt::black);
    // The text is centred in a box 1.5 mm shorter than the heading's height, which leaves a gap
    // above the content.
    m_painter->drawText(box(kLeft, top, kWidth, kHeadingHeight - 1.5), Qt::AlignLeft | Qt::AlignVCenter,
                        text);
}

double ReportPages::tableHeight(std::size_t rows) const
{
    // Ten rows give 5.5 + 10 x 5.2 = 57.5 mm. paintTable works its frame out by the same sum, and
    // the page layout relies on the two being equal.
    return kHeaderRow + static_cast<double>(rows) * kRow;
}

double ReportPages::wrappedHeight(const QString& text, const QFont& font, double width) const
{
    // Measured with the metrics of the painter's own device, as screen metrics would break the
    // lines elsewhere. The height of 1e9 leaves the text unlimited room downwards, and the result
    // goes back to millimetres for the layout.
    const QRectF bounds =
        QFontMetricsF(font, m_painter->device())
            .boundingRect(QRectF(0, 0, px(width), 1e9), Qt::TextWordWrap | Qt::AlignLeft, text);
    return bounds.height() / m_pixelsPerMm;
}

void ReportPages::paintWrapped(double top, const QString& text, const QFont& font, double width,
                               const QColor& colour) const
{
    m_painter->setFont(font);
    m_painter->setPen(colour);
    // The extra millimetre keeps the last line from being cut off by rounding. It does not move
    // what follows, since callers place that by wrappedHeight.
    m_painter->drawText(box(kLeft, top, width, wrappedHeight(text, font, width) + 1),
                        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
}

void ReportPages::paintCell(const QRectF& cell, const QString& text, const QFont& font, Qt::Alignment align,
                            const QColor& colour) const
{
    // A text wider than its cell is set smaller until it fits; one that does not fit even at the
    // smallest size is cut short with an ellipsis rather than run into the next cell.
    const QRectF inside = cell.adjusted(px(kPadding), 0, -px(kPadding), 0);
    QFont fitted = font;
    const auto width = [&] { return QFontMetricsF(fitted, m_painter->device()).horizontalAdvance(text); };
    // The size falls in steps of a quarter point: from 8.5 points there are at most 14 steps down
    // to 5.
    while (width() > inside.width() && fitted.pointSizeF() > kSmallestPoints) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    }
    // A text that fits comes back unchanged, so the same call serves both cases.
    const QString shown =
        QFontMetricsF(fitted, m_painter->device()).elidedText(text, Qt::ElideRight, inside.width());
    m_painter->setFont(fitted);
    m_painter->setPen(colour);
    // Without clipping, glyphs a little taller than a low row are still drawn whole.
    m_painter->drawText(inside, align | Qt::AlignVCenter | Qt::TextDontClip, shown);
}

// A table's frame and header: the header shaded and captioned, a line under every row, the
// columns ruled.
void ReportPages::paintTable(double top, std::size_t rows, std::span<const double> columns,
                             std::span<const QString> headers) const
{
    QPainter& p = *m_painter;
    const double height = kHeaderRow + static_cast<double>(rows) * kRow;
    // The shading goes first, as it would cover lines drawn before it. The rules follow, then the
    // frame over their ends, and the captions last.
    p.setPen(Qt::NoPen);
    p.setBrush(kShade);
    p.drawRect(box(kLeft, top, kWidth, kHeaderRow));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 150, 150), px(kThin)));
    // Starts at 1 because the line under the header is drawn separately in black and the frame
    // closes the last row: five rows get four grey lines, and one row or none gets no grey line.
    for (std::size_t row = 1; row < rows; ++row) {
        const QRectF line = box(kLeft, top + kHeaderRow + static_cast<double>(row) * kRow, kWidth, 0);
        p.drawLine(line.topLeft(), line.topRight());
    }
    double x = kLeft;
    p.setPen(QPen(Qt::black, px(kThin)));
    // The right edge of the last column belongs to the frame, so only the inner boundaries are
    // ruled. Writing the test as column + 1 avoids an unsigned underflow when there are no
    // columns.
    for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
        x += columns[column];
        const QRectF line = box(x, top, 0, height);
        p.drawLine(line.topLeft(), line.bottomLeft());
    }
    const QRectF header = box(kLeft, top + kHeaderRow, kWidth, 0);
    p.drawLine(header.topLeft(), header.topRight());
    p.setPen(QPen(Qt::black, px(kFrame)));
    p.drawRect(box(kLeft, top, kWidth, height));
    x = kLeft;
    // The index runs over the headers but reads the columns as well, so there must not be more
    // headers than columns.
    for (std::size_t column = 0; column < headers.size(); ++column) {
        paintCell(box(x, top, columns[column], kHeaderRow), headers[column], m_text, Qt::AlignLeft);
        x += columns[column];
    }
}

void ReportPages::blankGridLines(const QRectF& area) const
{
    // The column rules inside are painted over and the row rules above and below drawn again.
    QPainter& p = *m_painter;
    // The white area stops one thin line short of both sides, so that the rules at the ends of the
    // cell survive.
    p.fillRect(area.adjusted(px(kThin), 0, -px(kThin), 0), Qt::white);
    p.save();
    // The same grey and width as the row lines in paintTable; changing one without the other would
    // make the repaired lines stand out.
    p.setPen(QPen(QColor(150, 150, 150), px(kThin)));
    p.drawLine(area.topLeft(), area.topRight());
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.restore();
}

QString ReportPages::kgfHeader() const
{
    return QCoreApplication::translate("ReportPages", "kgf での値（参考）");
}

std::vector<QString> ReportPages::figureHeaders() const
{
    std::vector<QString> headers{QCoreApplication::translate("ReportPages", "項目"),
                                 QCoreApplication::translate("ReportPages", "記号"),
                                 QCoreApplication::translate("ReportPages", "値"),
                                 QCoreApplication::translate("ReportPages", "単位")};
    // In SI the fifth header is the kgf column. Callers append their own headers after these, so
    // their cells have to follow the same order.
    if (m_content.units == UnitSystem::Si) {
        headers.push_back(kgfHeader());
    }
    return headers;
}

void ReportPages::paintRows(double top, std::span<const double> columns, std::span<const QString> headers,
                            const std::vector<std::vector<GridCell>>& rows) const
{
    paintTable(top, rows.size(), columns, headers);
    // The grid is complete before the first cell is painted, because a spanning cell has to wipe
    // part of it.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = top + kHeaderRow + static_cast<double>(i) * kRow;
        double x = kLeft;
        std::size_t column = 0;
        for (const GridCell& cell : rows[i]) {
            // A cell spanning several columns covers the grid lines between them.
            double width = 0;
            // `column` moves on with the width, so the next cell starts after the spanned columns.
            // The test against the number of columns ends a span that is too long at the table's
            // edge.
            for (int spanned = 0; spanned < cell.span && column < columns.size(); ++spanned) {
                width += columns[column++];
            }
            const QRectF area = box(x, y, width, kRow);
            // The rules are wiped before the text is painted, otherwise the white fill would cover
            // it.
            if (cell.span > 1) {
                blankGridLines(area);
            }
            paintCell(area, cell.text, m_text, cell.align, cell.colour);
            x += width;
        }
    }
}

void ReportPages::paintParticulars(double top) const
{
    const bool si = m_content.units == UnitSystem::Si;
    std::vector<QString> headers = figureHeaders();
    headers.push_back(QCoreApplication::translate("ReportPages", "許容差"));
    std::vector<std::vector<GridCell>> rows;
    for (const ParticularsRow& row : m_content.particulars.rows) {
        // A row in words (the material, the end form…) writes its value from the value's column
        // on, left-aligned.
        const bool words = row.unit.empty() && row.symbol.empty() && row.tolerance.empty();
        // The span takes in the columns left after item and symbol: in SI 28 + 14 + 30 + 50 = 122
        // mm in four columns, otherwise 32 + 16 + 68 = 116 mm in three. Either way the row fills
        // the 180 mm.
        if (words) {
            rows.push_back({{toQString(row.item)},
                            {QString()},
                            {toQString(row.value), Qt::AlignLeft, Qt::black, si ? 4 : 3}});
            continue;
        }
        std::vector<GridCell> cells{{toQString(row.item)},
                                    {toQString(row.symbol)},
                                    {toQString(row.value), Qt::AlignRight},
                                    {toQString(row.unit)}};
        if (si) {
            // A row with no kgf figure gets an empty cell here, not a pair of empty parentheses;
            // leaving the cell out would move the tolerance one column to the left.
            cells.push_back(
                {toQString(row.kgf.empty() ? std::string() : "(" + row.kgf + ")"), Qt::AlignRight});
        }
        cells.push_back({toQString(row.tolerance)});
        rows.push_back(std::move(cells));
    }
    paintRows(
        top, si ? std::span<const double>(kSiParticularColumns) : std::span<const double>(kParticularColumns),
        headers, rows);
}

void ReportPages::paintLoads(double top) const
{
    const ParticularsTable& particulars = m_content.particulars;
    const bool si = m_content.units == UnitSystem::Si;
    const QString load = toQString(particulars.loadUnit);
    const QString stress = toQString(particulars.stressUnit);
    std::vector<QString> headers{QCoreApplication::translate("ReportPages", "作動点"),
                                 QCoreApplication::translate("ReportPages", "長さ mm"),
                                 QCoreApplication::translate("ReportPages", "荷重 %1").arg(load)};
    // SI puts a kgf column after the load and another after the stress, which turns five columns
    // into seven. The headers here and the cells below must insert them at the same places.
    if (si) {
        headers.push_back(QStringLiteral("(kgf)"));
    }
    headers.push_back(QCoreApplication::translate("ReportPages", "たわみ mm"));
    headers.push_back(QCoreApplication::translate("ReportPages", "応力 τ %1").arg(stress));
    if (si) {
        headers.push_back(QStringLiteral("(kgf/mm2)"));
    }
    // An absent figure stays an empty cell instead of showing "()".
    const auto inParentheses = [](const std::string& text) {
        return text.empty() ? QString() : QStringLiteral("(%1)").arg(toQString(text));
    };
    std::vector<std::vector<GridCell>> rows;
    for (const LoadPoint& point : particulars.loads) {
        std::vector<GridCell> cells{{toQString(point.point)},
                                    {toQString(point.length), Qt::AlignRight},
                                    {toQString(point.load), Qt::AlignRight}};
        if (si) {
            cells.push_back({inParentheses(point.loadKgf), Qt::AlignRight});
        }
        cells.push_back({toQString(point.deflection), Qt::AlignRight});
        cells.push_back({toQString(point.stress), Qt::AlignRight});
        if (si) {
            cells.push_back({inParentheses(point.stressKgf), Qt::AlignRight});
        }
        rows.push_back(std::move(cells));
    }
    paintRows(top, si ? std::span<const double>(kSiLoadColumns) : std::span<const double>(kLoadColumns),
              headers, rows);
}

void ReportPages::paintInputsOrResults(double top, const std::vector<ReportRow>& rows) const
{
    const bool si = m_content.units == UnitSystem::Si;
    std::vector<QString> headers = figureHeaders();
    headers.push_back(QCoreApplication::translate("ReportPages", "設計基準"));
    headers.push_back(QCoreApplication::translate("ReportPages", "判定"));
    std::vector<std::vector<GridCell>> cells;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReportRow& row = rows[i];
        // `holds` is optional: without a value no criterion was judged, and the row stays black
        // with an empty verdict. A stopped calculation counts as broken whatever `holds` says, and
        // its caption takes precedence too.
        const bool broken = (row.holds && !*row.holds) || row.stopped;
        const QString verdict =
            row.stopped  ? QCoreApplication::translate("ReportPages", "計算停止")
            : !row.holds ? QString()
                         : toQString(verdictCaption(*row.holds ? CheckVerdict::Holds : CheckVerdict::Fails));
        // Only the value and the verdict turn red in a broken row.
        std::vector<GridCell> line{
            {toQString(row.caption)},
            {toQString(row.symbol)},
            {toQString(row.value), Qt::AlignRight, broken ? kFailing : QColor(Qt::black)},
            {toQString(row.unit)}};
        if (si) {
            line.push_back(
                {toQString(row.kgf.empty() ? std::string() : "(" + row.kgf + ")"), Qt::AlignRight});
        }
        line.push_back({toQString(row.criterion)});
        line.push_back({verdict, Qt::AlignLeft, broken ? kFailing : QColor(Qt::black)});
        cells.push_back(std::move(line));
    }
    paintRows(top, si ? std::span<const double>(kSiRowColumns) : std::span<const double>(kRowColumns),
              headers, cells);
}

void ReportPages::paintChecks(double top) const
{
    const bool si = m_content.units == UnitSystem::Si;
    const std::span<const double> columns =
        si ? std::span<const double>(kSiCheckColumns) : std::span<const double>(kCheckColumns);
    std::vector<QString> headers{QCoreApplication::translate("ReportPages", "検討"),
                                 QCoreApplication::translate("ReportPages", "値"),
                                 QCoreApplication::translate("ReportPages", "単位")};
    if (si) {
        headers.push_back(kgfHeader());
    }
    headers.push_back(QCoreApplication::translate("ReportPages", "判定"));
    headers.push_back(QCoreApplication::translate("ReportPages", "出典"));
    paintTable(top, m_content.checks.size(), columns, headers);
    // The value's, the unit's and in SI the kgf figure's cells, which a note in words takes whole.
    const std::size_t figureCells = si ? 3 : 2;
    for (std::size_t i = 0; i < m_content.checks.size(); ++i) {
        const ReportCheckRow& row = m_content.checks[i];
        const double y = top + kHeaderRow + static_cast<double>(i) * kRow;
        const QColor colour = row.fails ? kFailing : QColor(Qt::black);
        paintCell(box(kLeft, y, columns[0], kRow), toQString(row.caption), m_text, Qt::AlignLeft, colour);
        double x = kLeft + columns[0];
        if (row.note) {
            // The grid lines between the cells the note takes are covered.
            double width = 0;
            // In SI a note gets 22 + 14 + 26 = 62 mm, otherwise 26 + 16 = 42 mm. `x` then moves on
            // by the same width as the separate cells would take, so the verdict stands in its
            // column either way.
            for (std::size_t column = 1; column <= figureCells; ++column) {
                width += columns[column];
            }
            const QRectF note = box(x, y, width, kRow);
            blankGridLines(note);
            paintCell(note, toQString(row.value), m_text, Qt::AlignLeft, colour);
            x += width;
        } else {
            paintCell(box(x, y, columns[1], kRow), toQString(row.value), m_text, Qt::AlignRight, colour);
            x += columns[1];
            paintCell(box(x, y, columns[2], kRow), toQString(row.unit), m_text, Qt::AlignLeft, colour);
            x += columns[2];
            if (si) {
                paintCell(box(x, y, columns[3], kRow),
                          toQString(row.kgf.empty() ? std::string() : "(" + row.kgf + ")"), m_text,
                          Qt::AlignRight, colour);
                x += columns[3];
            }
        }
        paintCell(box(x, y, columns[figureCells + 1], kRow), toQString(row.verdict), m_text, Qt::AlignLeft,
                  colour);
        x += columns[figureCells + 1];
        // Painted without the row's colour, so the source does not turn red with a failing check.
        paintCell(box(x, y, columns[figureCells + 2], kRow), toQString(row.source), m_text, Qt::AlignLeft);
    }
}

void ReportPages::paintOutline(const QRectF& area) const
{
    // The outline must be present; sections() adds the section that calls this only when it is.
    const SpringOutline& outline = *m_content.outline;
    QPainter& p = *m_painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, px(kThin)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);

    // The picture scaled alike both ways into the box, with room for the dimension texts.
    const QFont font = gothic(8);
    const QFontMetricsF metrics(font, p.device());
    double textWidth = 0;
    for (const OutlineDimension& dimension : outline.dimensions) {
        // The widest dimension text is kept free on the right of the picture, because the text of
        // an upright dimension stands to the right of its line. Above and below, one line of text
        // is kept free.
        textWidth = std::max(textWidth, metrics.horizontalAdvance(toQString(dimension.text)));
    }
    const QRectF inside =
        area.adjusted(px(6), px(4) + metrics.height(), -px(6) - textWidth - px(2), -px(4) - metrics.height());
    // The lower limit keeps a picture with no extent in one direction from dividing by zero; the
    // other direction then decides the scale.
    const double spanZ = std::max(outline.high.z - outline.low.z, 1e-9);
    const double spanY = std::max(outline.high.y - outline.low.y, 1e-9);
    const double scale = std::min(inside.width() / spanZ, inside.height() / spanY);
    // Chosen so that the middle of the outline falls on the middle of the box. With z from 0 to 50
    // and a scale of 10, the origin lies 250 pixels left of the centre, and z = 25 lands exactly
    // on it. The signs for y are reversed because the painter counts downwards and the outline
    // upwards.
    const QPointF origin(inside.center().x() - (outline.low.z + outline.high.z) / 2 * scale,
                         inside.center().y() + (outline.low.y + outline.high.y) / 2 * scale);
    const auto place = [&](OutlinePoint point) {
        return origin + QPointF(point.z * scale, -point.y * scale);
    };
    const auto path = [&](const OutlineStroke& stroke) {
        // The path begins at the first point, so a stroke must hold at least one.
        QPainterPath line(place(stroke.points.front()));
        for (std::size_t i = 1; i < stroke.points.size(); ++i) {
            line.lineTo(place(stroke.points[i]));
        }
        return line;
    };

    // The wire as two outlines: a stroke as wide as the wire, its inside painted white again;
    // the back halves first and in grey, the front over them.
    const double wire = outline.wire * scale;
    // The edge line is 0.18 x 1.4 = 0.252 mm wide, but at most a third of the wire, so that even a
    // very thin wire keeps a white third between its two edges.
    const double edge = std::min(px(kThin) * 1.4, wire / 3);
    // Two passes over all the strokes, so the order within the list does not matter: the white
    // inside of a front stroke hides whatever back stroke crosses beneath it.
    for (const OutlineStroke::Kind kind : {OutlineStroke::Kind::WireBack, OutlineStroke::Kind::WireFront}) {
        const QColor colour =
            kind == OutlineStroke::Kind::WireBack ? QColor(150, 150, 150) : QColor(Qt::black);
        for (const OutlineStroke& stroke : outline.strokes) {
            if (stroke.kind != kind || stroke.points.size() < 2) {
                continue;
            }
            const QPainterPath line = path(stroke);
            p.strokePath(line, QPen(colour, wire, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.strokePath(line, QPen(Qt::white, std::max(0.0, wire - 2 * edge), Qt::SolidLine, Qt::RoundCap,
                                    Qt::RoundJoin));
        }
    }
    for (const OutlineStroke& stroke : outline.strokes) {
        if (stroke.kind == OutlineStroke::Kind::Axis) {
            QPen pen(Qt::black, px(kThin), Qt::CustomDashLine);
            // Dash lengths count in pen widths: at 0.18 mm the pattern is a dash of 7.2 mm, a gap
            // of 1.44, a short dash of 0.72 and another gap of 1.44.
            pen.setDashPattern({40, 8, 4, 8});
            p.strokePath(path(stroke), pen);
        } else if (stroke.kind == OutlineStroke::Kind::Break) {
            p.strokePath(path(stroke), QPen(Qt::black, px(kThin)));
        }
    }

    // The dimensions: extension lines, the line with its arrows, the text beside it.
    p.setFont(font);
    const double arrow = px(2.2);
    for (const OutlineDimension& dimension : outline.dimensions) {
        const QPointF from = place(dimension.from);
        const QPointF to = place(dimension.to);
        p.setPen(QPen(Qt::black, px(kThin)));
        for (const auto& [feature, end] :
             {std::pair(place(dimension.fromFeature), from), std::pair(place(dimension.toFeature), to)}) {
            const QPointF direction = end - feature;
            const double length = std::hypot(direction.x(), direction.y());
            // An extension line runs 1.5 mm past the dimension line. When the feature already lies
            // on the end there is no direction to extend in, and dividing by the zero length is
            // avoided.
            const QPointF beyond = length > 0 ? direction / length * px(1.5) : QPointF();
            p.drawLine(feature, end + beyond);
        }
        p.drawLine(from, to);
        const QPointF along = to - from;
        // The limit keeps two coinciding ends from dividing by zero; the direction is then zero
        // and the arrows collapse to points.
        const double length = std::max(std::hypot(along.x(), along.y()), 1e-9);
        const QPointF unit = along / length;
        const QPointF normal(-unit.y(), unit.x());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // Each arrow has its tip on an end of the line and its base 2.2 mm further in, which is
        // why the second one uses the reversed direction. A quarter of that length to either side
        // makes the base 1.1 mm wide.
        for (const auto& [tip, inward] : {std::pair(from, unit), std::pair(to, -unit)}) {
            const QPointF base = tip + inward * arrow;
            p.drawPolygon(QPolygonF({tip, base + normal * arrow / 4, base - normal * arrow / 4}));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
        const QString text = toQString(dimension.text);
        const QPointF middle = (from + to) / 2;
        // A sloping line counts as horizontal when it runs more across than up, and its text then
        // goes below it.
        if (std::fabs(unit.x()) > std::fabs(unit.y())) {
            // Under a horizontal line, centred.
            p.drawText(
                QPointF(middle.x() - metrics.horizontalAdvance(text) / 2, middle.y() + metrics.height()),
                text);
        } else {
            // The given point is the left end of the text's baseline, so half the ascent is added
            // to bring the letters level with the middle of the line.
            p.drawText(QPointF(middle.x() + px(1.5), middle.y() + metrics.ascent() / 2), text);
        }
    }
    // Gives back the pen, brush, font and render hint that were in force before the outline, so
    // the antialiasing does not carry over to the sections that follow.
    p.restore();
}

} // namespace helmaro
