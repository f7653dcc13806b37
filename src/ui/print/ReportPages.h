#pragma once

// The calculation report laid out on A4 portrait pages and painted with QPainter, on a PDF
// writer or a printer: on every page a title block (the report's title, 名称, 部品コード, 図番,
// 材質, the date, the program and page n/m); then the particulars table (要目表) with the loads table, the
// inputs, the results with their design
// rules and the verdict, the spring's line picture, the engineering checks with their settings
// and the force–deflection chart, each section kept whole on one page. Everything is vector:
// text in the drawing's gothic face, lines, no picture.

#include "core/report/CalculationReport.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <functional>
#include <span>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace helmaro {

class ReportPages
{
public:
    // The paper's size in millimetres.
    static constexpr double kPaperWidth = 210;
    static constexpr double kPaperHeight = 297;

    // Lays the report out for the painter's device, whose resolution maps millimetres to
    // pixels. `paperCorner` is where the paper's top-left corner stands in the painter's
    // coordinates (a printer's origin is its printable area's corner).
    ReportPages(const ReportContent& content, QPainter& painter, QPointF paperCorner = {});

    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;

    int pageCount() const { return m_pageCount; }

    // Paints one page, from 0, on the paper as it stands.
    void paintPage(int page) const;

    // Paints every page, starting a new page on `device` between them; false when the device
    // refused a page.
    bool paintAll(QPagedPaintDevice& device) const;

private:
    struct Section
    {
        QString title;
        double height; // mm, under the heading
        std::function<void(double top)> paint;
    };

    std::vector<Section> sections() const;
    void paintTitleBlock(int page) const;
    void paintHeading(double top, const QString& text) const;
    double tableHeight(std::size_t rows) const;
    double wrappedHeight(const QString& text, const QFont& font, double width) const;
    void paintWrapped(double top, const QString& text, const QFont& font, double width,
                      const QColor& colour) const;
    void paintCell(const QRectF& cell, const QString& text, const QFont& font, Qt::Alignment align,
                   const QColor& colour = Qt::black) const;
    void paintTable(double top, std::size_t rows, std::span<const double> columns,
                    std::span<const QString> headers) const;
    struct GridCell
    {
        QString text;
        Qt::Alignment align = Qt::AlignLeft;
        QColor colour = Qt::black;
        int span = 1; // columns it takes
    };
    // A table's rows under its headers, each cell as given.
    void paintRows(double top, std::span<const double> columns, std::span<const QString> headers,
                   const std::vector<std::vector<GridCell>>& rows) const;
    QString kgfHeader() const;
    // The heads of a table of figures: item, symbol, value, unit, and in SI the kgf figure.
    std::vector<QString> figureHeaders() const;
    void blankGridLines(const QRectF& area) const;
    void paintParticulars(double top) const;
    void paintLoads(double top) const;
    void paintInputsOrResults(double top, const std::vector<ReportRow>& rows) const;
    void paintChecks(double top) const;
    void paintOutline(const QRectF& box) const;

    double px(double mm) const { return mm * m_pixelsPerMm; }
    QPointF at(double xMm, double yMm) const;
    QRectF box(double xMm, double yMm, double widthMm, double heightMm) const;

    struct Placed
    {
        int page;
        double top;
    };

    const ReportContent& m_content;
    QPainter* m_painter;
    double m_pixelsPerMm;
    QPointF m_corner;
    QFont m_text;
    QFont m_small;
    QFont m_heading;
    QFont m_title;
    std::vector<Section> m_sections;
    std::vector<Placed> m_places;
    int m_pageCount = 1;
};

} // namespace helmaro
