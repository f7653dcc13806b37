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
constexpr double kWidth = 180;
constexpr double kTop = 12;
constexpr double kBottom = 285;
constexpr double kTitleHeight = 8;
constexpr double kBlockRow = 8;
constexpr double kBodyTop = kTop + kTitleHeight + 2 * kBlockRow + 5;

constexpr double kHeadingHeight = 7;
constexpr double kHeaderRow = 5.5;
constexpr double kRow = 5.2;
constexpr double kPadding = 1.2;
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

// The columns of the inputs and results, and of the checks, in millimetres.
constexpr double kRowColumns[] = {46, 16, 30, 20, 42, 26};
constexpr double kCheckColumns[] = {62, 26, 16, 20, 56};

QFont gothic(double points, bool bold = false)
{
    QFont font = gothicFace();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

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
        if (y + kHeadingHeight + section.height > kBottom && y > kBodyTop) {
            ++page;
            y = kBodyTop;
        }
        m_places.push_back({page, y});
        y += kHeadingHeight + section.height + kSectionGap;
    }
    m_pageCount = page + 1;
}

QPointF ReportPages::at(double xMm, double yMm) const
{
    return m_corner + QPointF(px(xMm), px(yMm));
}

QRectF ReportPages::box(double xMm, double yMm, double widthMm, double heightMm) const
{
    return QRectF(at(xMm, yMm), QSizeF(px(widthMm), px(heightMm)));
}

void ReportPages::paintPage(int page) const
{
    paintTitleBlock(page);
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        if (m_places[i].page == page) {
            paintHeading(m_places[i].top, m_sections[i].title);
            m_sections[i].paint(m_places[i].top + kHeadingHeight);
        }
    }
}

bool ReportPages::paintAll(QPagedPaintDevice& device) const
{
    for (int page = 0; page < m_pageCount; ++page) {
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
    list.push_back({QCoreApplication::translate("ReportPages", "入力"), tableHeight(m_content.inputs.size()),
                    [this](double top) { paintInputsOrResults(top, m_content.inputs); }});

    // Under the results the rules' verdict, then the word on the whole spring, checks included.
    const QFont verdictFont = gothic(9);
    const QFont overallFont = gothic(9, true);
    const QString verdict = toQString(m_content.verdictText);
    const QString overall = toQString(m_content.overall);
    const double verdictHeight = wrappedHeight(verdict, verdictFont, kWidth);
    list.push_back({QCoreApplication::translate("ReportPages", "計算結果と設計基準"),
                    tableHeight(m_content.results.size()) + verdictHeight +
                        wrappedHeight(overall, overallFont, kWidth) + 3.5,
                    [=, this](double top) {
                        paintInputsOrResults(top, m_content.results);
                        const double below = top + tableHeight(m_content.results.size()) + 2;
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
    const QString pageText = QStringLiteral("%1/%2").arg(page + 1).arg(m_pageCount);
    const std::vector<Cell> rows[] = {
        {{QCoreApplication::translate("ReportPages", "名称"), toQString(m_content.name), 70},
         {QCoreApplication::translate("ReportPages", "部品コード"), toQString(m_content.partCode), 40},
         {QCoreApplication::translate("ReportPages", "図番"), toQString(m_content.drawingNumber), 40},
         {QCoreApplication::translate("ReportPages", "ページ"), pageText, 30}},
        {{QCoreApplication::translate("ReportPages", "材質"), toQString(m_content.material), 70},
         {QCoreApplication::translate("ReportPages", "日付"), toQString(m_content.date), 40},
         {QCoreApplication::translate("ReportPages", "プログラム"), toQString(m_content.program), 70}},
    };
    const double blockTop = kTop + kTitleHeight + 1;
    p.setPen(QPen(Qt::black, px(kThin)));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 2; ++row) {
        double x = kLeft;
        const double y = blockTop + row * kBlockRow;
        for (const Cell& cell : rows[row]) {
            p.setPen(QPen(Qt::black, px(kThin)));
            p.drawRect(box(x, y, cell.width, kBlockRow));
            p.setFont(m_small);
            p.setPen(kGrey);
            p.drawText(box(x + kPadding, y + 0.4, cell.width - 2 * kPadding, 3), Qt::AlignLeft | Qt::AlignTop,
                       cell.label);
            paintCell(QRectF(at(x, y + 2.8), QSizeF(px(cell.width), px(kBlockRow - 2.8))), cell.value,
                      gothic(9.5), Qt::AlignLeft | Qt::AlignVCenter);
            x += cell.width;
        }
    }
    p.setPen(QPen(Qt::black, px(kFrame)));
    p.drawRect(box(kLeft, blockTop, kWidth, 2 * kBlockRow));
}

void ReportPages::paintHeading(double top, const QString& text) const
{
    m_painter->setFont(m_heading);
    m_painter->setPen(Qt::black);
    m_painter->drawText(box(kLeft, top, kWidth, kHeadingHeight - 1.5), Qt::AlignLeft | Qt::AlignVCenter,
                        text);
}

double ReportPages::tableHeight(std::size_t rows) const
{
    return kHeaderRow + static_cast<double>(rows) * kRow;
}

double ReportPages::wrappedHeight(const QString& text, const QFont& font, double width) const
{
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
    while (width() > inside.width() && fitted.pointSizeF() > kSmallestPoints) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    }
    const QString shown =
        QFontMetricsF(fitted, m_painter->device()).elidedText(text, Qt::ElideRight, inside.width());
    m_painter->setFont(fitted);
    m_painter->setPen(colour);
    m_painter->drawText(inside, align | Qt::AlignVCenter | Qt::TextDontClip, shown);
}

// A table's frame and header: the header shaded and captioned, a line under every row, the
// columns ruled.
void ReportPages::paintTable(double top, std::size_t rows, std::span<const double> columns,
                             std::span<const QString> headers) const
{
    QPainter& p = *m_painter;
    const double height = kHeaderRow + static_cast<double>(rows) * kRow;
    p.setPen(Qt::NoPen);
    p.setBrush(kShade);
    p.drawRect(box(kLeft, top, kWidth, kHeaderRow));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 150, 150), px(kThin)));
    for (std::size_t row = 1; row < rows; ++row) {
        const QRectF line = box(kLeft, top + kHeaderRow + static_cast<double>(row) * kRow, kWidth, 0);
        p.drawLine(line.topLeft(), line.topRight());
    }
    double x = kLeft;
    p.setPen(QPen(Qt::black, px(kThin)));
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
    for (std::size_t column = 0; column < headers.size(); ++column) {
        paintCell(box(x, top, columns[column], kHeaderRow), headers[column], m_text, Qt::AlignLeft);
        x += columns[column];
    }
}

void ReportPages::paintInputsOrResults(double top, const std::vector<ReportRow>& rows) const
{
    const QString headers[] = {QCoreApplication::translate("ReportPages", "項目"),
                               QCoreApplication::translate("ReportPages", "記号"),
                               QCoreApplication::translate("ReportPages", "値"),
                               QCoreApplication::translate("ReportPages", "単位"),
                               QCoreApplication::translate("ReportPages", "設計基準"),
                               QCoreApplication::translate("ReportPages", "判定")};
    paintTable(top, rows.size(), kRowColumns, headers);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReportRow& row = rows[i];
        const double y = top + kHeaderRow + static_cast<double>(i) * kRow;
        const bool broken = (row.holds && !*row.holds) || row.stopped;
        const QString verdict =
            row.stopped  ? QCoreApplication::translate("ReportPages", "計算停止")
            : !row.holds ? QString()
                         : toQString(verdictCaption(*row.holds ? CheckVerdict::Holds : CheckVerdict::Fails));
        const struct
        {
            QString text;
            Qt::Alignment align;
            QColor colour;
        } cells[] = {{toQString(row.caption), Qt::AlignLeft, Qt::black},
                     {toQString(row.symbol), Qt::AlignLeft, Qt::black},
                     {toQString(row.value), Qt::AlignRight, broken ? kFailing : QColor(Qt::black)},
                     {toQString(row.unit), Qt::AlignLeft, Qt::black},
                     {toQString(row.criterion), Qt::AlignLeft, Qt::black},
                     {verdict, Qt::AlignLeft, broken ? kFailing : QColor(Qt::black)}};
        double x = kLeft;
        for (std::size_t column = 0; column < std::size(cells); ++column) {
            paintCell(box(x, y, kRowColumns[column], kRow), cells[column].text, m_text, cells[column].align,
                      cells[column].colour);
            x += kRowColumns[column];
        }
    }
}

void ReportPages::paintChecks(double top) const
{
    const QString headers[] = {QCoreApplication::translate("ReportPages", "検討"),
                               QCoreApplication::translate("ReportPages", "値"),
                               QCoreApplication::translate("ReportPages", "単位"),
                               QCoreApplication::translate("ReportPages", "判定"),
                               QCoreApplication::translate("ReportPages", "出典")};
    paintTable(top, m_content.checks.size(), kCheckColumns, headers);
    for (std::size_t i = 0; i < m_content.checks.size(); ++i) {
        const ReportCheckRow& row = m_content.checks[i];
        const double y = top + kHeaderRow + static_cast<double>(i) * kRow;
        const QColor colour = row.fails ? kFailing : QColor(Qt::black);
        paintCell(box(kLeft, y, kCheckColumns[0], kRow), toQString(row.caption), m_text, Qt::AlignLeft,
                  colour);
        const double valueX = kLeft + kCheckColumns[0];
        if (row.note) {
            // A note in words takes the value's and the unit's cells; the grid line between them
            // is covered.
            const QRectF note = box(valueX, y, kCheckColumns[1] + kCheckColumns[2], kRow);
            m_painter->fillRect(note.adjusted(px(kThin), px(kThin), -px(kThin), -px(kThin)), Qt::white);
            paintCell(note, toQString(row.value), m_text, Qt::AlignLeft, colour);
        } else {
            paintCell(box(valueX, y, kCheckColumns[1], kRow), toQString(row.value), m_text, Qt::AlignRight,
                      colour);
            paintCell(box(valueX + kCheckColumns[1], y, kCheckColumns[2], kRow), toQString(row.unit), m_text,
                      Qt::AlignLeft, colour);
        }
        const double verdictX = valueX + kCheckColumns[1] + kCheckColumns[2];
        paintCell(box(verdictX, y, kCheckColumns[3], kRow), toQString(row.verdict), m_text, Qt::AlignLeft,
                  colour);
        paintCell(box(verdictX + kCheckColumns[3], y, kCheckColumns[4], kRow), toQString(row.source), m_text,
                  Qt::AlignLeft);
    }
}

void ReportPages::paintOutline(const QRectF& area) const
{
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
        textWidth = std::max(textWidth, metrics.horizontalAdvance(toQString(dimension.text)));
    }
    const QRectF inside =
        area.adjusted(px(6), px(4) + metrics.height(), -px(6) - textWidth - px(2), -px(4) - metrics.height());
    const double spanZ = std::max(outline.high.z - outline.low.z, 1e-9);
    const double spanY = std::max(outline.high.y - outline.low.y, 1e-9);
    const double scale = std::min(inside.width() / spanZ, inside.height() / spanY);
    const QPointF origin(inside.center().x() - (outline.low.z + outline.high.z) / 2 * scale,
                         inside.center().y() + (outline.low.y + outline.high.y) / 2 * scale);
    const auto place = [&](OutlinePoint point) {
        return origin + QPointF(point.z * scale, -point.y * scale);
    };
    const auto path = [&](const OutlineStroke& stroke) {
        QPainterPath line(place(stroke.points.front()));
        for (std::size_t i = 1; i < stroke.points.size(); ++i) {
            line.lineTo(place(stroke.points[i]));
        }
        return line;
    };

    // The wire as two outlines: a stroke as wide as the wire, its inside painted white again;
    // the back halves first and in grey, the front over them.
    const double wire = outline.wire * scale;
    const double edge = std::min(px(kThin) * 1.4, wire / 3);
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
            const QPointF beyond = length > 0 ? direction / length * px(1.5) : QPointF();
            p.drawLine(feature, end + beyond);
        }
        p.drawLine(from, to);
        const QPointF along = to - from;
        const double length = std::max(std::hypot(along.x(), along.y()), 1e-9);
        const QPointF unit = along / length;
        const QPointF normal(-unit.y(), unit.x());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (const auto& [tip, inward] : {std::pair(from, unit), std::pair(to, -unit)}) {
            const QPointF base = tip + inward * arrow;
            p.drawPolygon(QPolygonF({tip, base + normal * arrow / 4, base - normal * arrow / 4}));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
        const QString text = toQString(dimension.text);
        const QPointF middle = (from + to) / 2;
        if (std::fabs(unit.x()) > std::fabs(unit.y())) {
            // Under a horizontal line, centred.
            p.drawText(
                QPointF(middle.x() - metrics.horizontalAdvance(text) / 2, middle.y() + metrics.height()),
                text);
        } else {
            p.drawText(QPointF(middle.x() + px(1.5), middle.y() + metrics.ascent() / 2), text);
        }
    }
    p.restore();
}

} // namespace helmaro
