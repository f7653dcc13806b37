#include "core/drawing/DrawingSheet.h"

#include "core/drawing/SheetMapping.h"
#include "core/text/Translation.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace helmaro {

namespace {

struct Label
{
    SheetPoint at;
    std::string_view text;
};

// A straight rule or a polyline of a few points, in sheet units: a constant, so that the
// tables of rules cost nothing when the program starts.
struct Rule
{
    static constexpr std::size_t kMostPoints = 5;
    std::array<SheetPoint, kMostPoints> points{};
    std::size_t count = 0;

    constexpr Rule(std::initializer_list<SheetPoint> list)
    {
        for (const SheetPoint& point : list) {
            points.at(count++) = point; // a rule of more points does not compile
        }
    }
    constexpr std::span<const SheetPoint> shown() const { return {points.data(), count}; }
};

// A title block label: the form's Japanese one, and where the form has one below it, its
// English one. A Japanese drawing shows both; an English drawing shows the Japanese label's
// translation in the English one's place (the form's own English word), or in its own place
// where the form has no English.
struct TitleLabel
{
    Label japanese;
    Label english = {};
};

// In drawing order: each cell's Japanese label, then its English one; the approval block's five
// Japanese labels come first, then its five English ones.
constexpr TitleLabel kTitleLabels[] = {
    {{{127, 226}, QT_TRANSLATE_NOOP("Drawing", "名   称")}, {{127.5L, 232}, "NAME"}},
    {{{126.5L, 239}, QT_TRANSLATE_NOOP("Drawing", "アッセン")}, {{124.5L, 243}, "ASSEMBLY"}},
    {{{126, 249}, QT_TRANSLATE_NOOP("Drawing", "部品コード")}, {{124, 253}, "PARTS CODE"}},
    {{{127.5L, 257.5L}, QT_TRANSLATE_NOOP("Drawing", "作成日付")}, {{129.5L, 259.5L}, "DATE"}},
    {{{129, 264}, QT_TRANSLATE_NOOP("Drawing", "図   番")}, {{126.5L, 268}, "DRAWING No."}},
    {{{27, 232.5L}, QT_TRANSLATE_NOOP("Drawing", "年 月 日")}, {{28, 234.5L}, "DATE"}},
    {{{54, 232.5L}, QT_TRANSLATE_NOOP("Drawing", "訂正記事")}, {{54.5L, 234.5L}, "REVISE"}},
    {{{77.3L, 233}, QT_TRANSLATE_NOOP("Drawing", "設通No.")}},
    {{{88.5L, 232.5L}, QT_TRANSLATE_NOOP("Drawing", "担当")}, {{87.8L, 234.5L}, "PREPA"}},
    {{{99, 232.5L}, QT_TRANSLATE_NOOP("Drawing", "適用機種")}, {{100, 234.5L}, "MODEL"}},
    {{{114, 232.5L}, QT_TRANSLATE_NOOP("Drawing", "員数")}, {{112.3L, 234.5L}, "NUMBER"}},
    {{{27.5L, 237.5L}, QT_TRANSLATE_NOOP("Drawing", "材   質")}, {{26, 239.5L}, "MATERIAL"}},
    {{{48.5L, 237.5L}, QT_TRANSLATE_NOOP("Drawing", "板厚")}, {{48, 239.5L}, "THICK"}},
    {{{71, 237.5L}, QT_TRANSLATE_NOOP("Drawing", "仕   上")}, {{71, 239.5L}, "FINISH"}},
    {{{100, 237.5L}, QT_TRANSLATE_NOOP("Drawing", "尺度")}, {{99, 239.5L}, "SCALE"}},
    {{{69, 268}, QT_TRANSLATE_NOOP("Drawing", "発行部門")}},
};

// The approval block: its five Japanese labels, then its five English ones.
constexpr TitleLabel kApprovalLabels[] = {
    {{{19, 257.5L}, QT_TRANSLATE_NOOP("Drawing", "設計")}, {{17.5L, 259.5L}, "DESIGN"}},
    {{{29, 257.5L}, QT_TRANSLATE_NOOP("Drawing", "写図")}, {{27.5L, 259.5L}, "TRACE"}},
    {{{39, 257.5L}, QT_TRANSLATE_NOOP("Drawing", "検図")}, {{37.5L, 259.5L}, "CHECK"}},
    {{{49, 257.5L}, QT_TRANSLATE_NOOP("Drawing", "検図")}, {{47.5L, 259.5L}, "CHECK"}},
    {{{59, 257.5L}, QT_TRANSLATE_NOOP("Drawing", "承認")}, {{56.5L, 259.5L}, "APPROVE"}},
};

// The general tolerance table: nominal size ranges and the fine (精) and ordinary (普) classes.
struct ToleranceRow
{
    std::string_view range;
    std::string_view fine;
    std::string_view ordinary;
};

constexpr ToleranceRow kTolerances[] = {
    {QT_TRANSLATE_NOOP("Drawing", "1以上4以下"), "±0.05", "±0.10"},
    {QT_TRANSLATE_NOOP("Drawing", "4をこえ16以下"), "±0.07", "±0.15"},
    {QT_TRANSLATE_NOOP("Drawing", "16をこえ63以下"), "±0.10", "±0.25"},
    {QT_TRANSLATE_NOOP("Drawing", "63をこえ120以下"), "±0.15", "±0.35"},
    {QT_TRANSLATE_NOOP("Drawing", "120をこえ250以下"), "±0.20", "±0.50"},
    {QT_TRANSLATE_NOOP("Drawing", "250をこえ400以下"), "±0.25", "±0.65"},
    {QT_TRANSLATE_NOOP("Drawing", "400～"), "±0.30", "±0.80"},
};

constexpr long double toleranceRowY(std::size_t row)
{
    return 9.5L + 3.5L * row;
}

constexpr long double dataRowY(std::size_t row)
{
    return 12 + 5.0L * row;
}

// Rules, all thin, in drawing order by group.
constexpr Rule kRules[] = {
    // Title block.
    {{{16, 222}, {191, 222}}},
    {{{16, 237}, {191, 237}}},
    {{{16, 257}, {191, 257}}},
    {{{16, 262}, {191, 262}}},
    {{{122, 222}, {122, 272}}},
    {{{139, 222}, {139, 257}}},
    {{{143, 257}, {143, 272}}},
    {{{122, 247}, {191, 247}}},
    {{{16, 227}, {122, 227}}},
    {{{16, 232}, {122, 232}}},
    {{{21, 222}, {21, 237}}},
    {{{41, 222}, {41, 237}}},
    {{{76, 222}, {76, 237}}},
    {{{86, 222}, {86, 237}}},
    {{{96, 222}, {96, 257}}},
    {{{111, 222}, {111, 237}}},
    {{{108, 237}, {108, 257}}},
    {{{16, 242}, {108, 242}}},
    // Approval block and lower left; the thickness cell's dash.
    {{{16, 272}, {16, 282}}},
    {{{16, 282}, {66, 282}}},
    {{{66, 257}, {66, 282}}},
    {{{26, 257}, {26, 282}}},
    {{{36, 257}, {36, 282}}},
    {{{46, 237}, {46, 282}}},
    {{{56, 237}, {56, 282}}},
    {{{66, 267}, {122, 267}}},
    {{{82, 267}, {82, 272}}},
    {{{47, 249.5L}, {55, 249.5L}}},
    // Tolerance table.
    {{{150.5L, 8.5L}, {191, 8.5L}}},
    {{{150.5L, 12}, {191, 12}}},
    {{{150.5L, 15.5L}, {191, 15.5L}}},
    {{{150.5L, 19}, {191, 19}}},
    {{{150.5L, 22.5L}, {191, 22.5L}}},
    {{{150.5L, 26}, {191, 26}}},
    {{{150.5L, 29.5L}, {191, 29.5L}}},
    {{{150.5L, 33}, {191, 33}}},
    {{{150.5L, 40}, {191, 40}}},
    {{{150.5L, 5}, {150.5L, 40}}},
    {{{169.5L, 5}, {169.5L, 33}}},
    // Spring data table.
    {{{16, 11}, {70, 11}}},
    {{{16, 16}, {70, 16}}},
    {{{16, 21}, {70, 21}}},
    {{{16, 26}, {70, 26}}},
    {{{16, 31}, {70, 31}}},
    {{{16, 36}, {70, 36}}},
    {{{16, 41}, {70, 41}}},
    {{{16, 46}, {70, 46}}},
    {{{16, 51}, {70, 51}}},
    {{{16, 56}, {70, 56}}},
    {{{16, 61}, {70, 61}}},
    {{{16, 66}, {70, 66}}},
    {{{40, 11}, {40, 66}}},
    {{{70, 5}, {70, 66}}},
    // The free-length dimension: extension lines, dimension line, open arrowheads.
    {{{69.7L, 120}, {69.7L, 150}}},
    {{{123.7L, 120}, {123.7L, 150}}},
    {{{69.7L, 145}, {123.7L, 145}}},
    {{{69.7L, 145}, {72.7L, 147}}},
    {{{69.7L, 145}, {72.7L, 143}}},
    {{{123.7L, 145}, {120.7L, 147}}},
    {{{123.7L, 145}, {120.7L, 143}}},
    // The tolerance table's strike: down between 精 and 普, then diagonally across 精.
    {{{180.5L, 5}, {180.5L, 33}, {169.5L, 5}}},
    // The revision marks' triangles.
    {{{17, 231}, {20, 231}, {18.5L, 228}, {17, 231}}},
    {{{17, 226}, {20, 226}, {18.5L, 223}, {17, 226}}},
    // The projection symbol's side view, a trapezoid with its short side up.
    {{{112, 250}, {118, 250}, {120, 254}, {110, 254}, {112, 250}}},
};

// The projection symbol's view from above, and its dash-dot centre lines.
constexpr SheetPoint kOuterCircle[] = {{110, 238}, {120, 248}};
constexpr SheetPoint kInnerCircle[] = {{112, 240}, {118, 246}};
constexpr Rule kCentreLines[] = {{{{109, 243}, {121, 243}}}, {{{115, 238}, {115, 256}}}};

// A canvas seen in sheet units.
class SheetPen
{
public:
    SheetPen(PrintCanvas& canvas) : m_canvas(canvas), m_map(canvas.pageWidth(), canvas.pageHeight()) {}

    const SheetMapping& map() const { return m_map; }

    void polyline(std::span<const SheetPoint> points) { polyline(points.begin(), points.end()); }

    template <class Iterator>
    void polyline(Iterator first, Iterator last)
    {
        m_canvas.moveTo(m_map.x(first->x), m_map.y(first->y));
        for (++first; first != last; ++first) {
            m_canvas.lineTo(m_map.x(first->x), m_map.y(first->y));
        }
    }

    void text(const SheetPoint& at, std::string_view text)
    {
        m_canvas.textOut(m_map.x(at.x), m_map.y(at.y), std::string(text));
    }

private:
    PrintCanvas& m_canvas;
    SheetMapping m_map;
};

} // namespace

void DrawingSheet::draw(PrintCanvas& canvas, const DrawingContent& content)
{
    SheetPen pen(canvas);
    const SheetMapping& map = pen.map();

    // 1. The frame.
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(map.thickPen());
    canvas.rectangle(map.x(16), map.y(5), map.x(191), map.y(272));

    // 2. The figure and its further items.
    canvas.stretchDraw(map.x(66), map.y(105), map.x(126), map.y(120.3L), content.figure.picture);
    bool thin = false;
    for (const FigureItem& item : content.figure.items) {
        if (const auto* line = std::get_if<FigureLine>(&item)) {
            if (!thin) {
                canvas.setPenWidth(map.thinPen());
                thin = true;
            }
            pen.polyline(line->points.begin(), line->points.end());
        } else {
            const auto& text = std::get<FigureText>(item);
            pen.text(text.at, text.text);
        }
    }

    // 3. The title block's labels.
    canvas.setFontSize(6);
    const bool english = currentLanguage() == Language::English;
    const auto drawLabels = [&](const auto& labels) {
        for (const TitleLabel& label : labels) {
            if (!english) {
                pen.text(label.japanese.at, label.japanese.text);
                if (!label.english.text.empty()) {
                    pen.text(label.english.at, label.english.text);
                }
            } else {
                const Label& place = label.english.text.empty() ? label.japanese : label.english;
                pen.text(place.at, translate("Drawing", label.japanese.text));
            }
        }
    };
    drawLabels(kTitleLabels);
    if (english) {
        drawLabels(kApprovalLabels);
    } else {
        for (const TitleLabel& label : kApprovalLabels) {
            pen.text(label.japanese.at, label.japanese.text);
        }
        for (const TitleLabel& label : kApprovalLabels) {
            pen.text(label.english.at, label.english.text);
        }
    }

    // 4. The tolerance table, column by column, and its note.
    pen.text({154, 6}, translate("Drawing", "呼び寸法区分"));
    for (std::size_t r = 0; r < std::size(kTolerances); ++r) {
        pen.text({151.5L, toleranceRowY(r)}, translate("Drawing", kTolerances[r].range));
    }
    pen.text({174, 6}, translate("Drawing", "精"));
    pen.text({185, 6}, translate("Drawing", "普"));
    for (std::size_t r = 0; r < std::size(kTolerances); ++r) {
        pen.text({171, toleranceRowY(r)}, kTolerances[r].fine);
    }
    for (std::size_t r = 0; r < std::size(kTolerances); ++r) {
        pen.text({182, toleranceRowY(r)}, kTolerances[r].ordinary);
    }
    pen.text({158, 35}, translate("Drawing", "指示なき寸法公差は 普 とする"));

    // 5. The revision numbers.
    canvas.setFontSize(5);
    pen.text({18, 229}, "1");
    pen.text({18, 224}, "2");

    // 6. The title block's values.
    canvas.setFontSize(9);
    pen.text({147, 232}, content.name);
    pen.text({147, 258}, content.date);
    pen.text({147, 252}, content.partCode);
    pen.text({147, 267}, content.drawingNumber);
    pen.text({26, 252}, content.material);
    pen.text({65, 252}, translate("Drawing", "テンパー処理"));
    pen.text({98, 251}, "FREE");

    // 7. The spring data table and the free length under the figure.
    pen.text({34, 6}, translate("Drawing", "スプリング要目"));
    for (std::size_t i = 0; i < content.rows.size(); ++i) {
        pen.text({17, dataRowY(i)}, content.rows[i].label);
    }
    for (std::size_t i = 0; i < content.rows.size(); ++i) {
        // The smaller text a millimetre lower, on the middle of its row as the others are.
        const bool smaller = content.rows[i].withReference;
        canvas.setFontSize(smaller ? 6 : 9);
        pen.text({41, dataRowY(i) + (smaller ? 1 : 0)}, content.rows[i].value);
    }
    canvas.setFontSize(9);
    pen.text({95, 140}, "(" + content.freeLength + ")");

    // 8. Every rule, thin, over the texts; then the projection symbol.
    canvas.setPenWidth(map.thinPen());
    for (const Rule& rule : kRules) {
        pen.polyline(rule.shown());
    }
    canvas.ellipse(map.x(kOuterCircle[0].x), map.y(kOuterCircle[0].y), map.x(kOuterCircle[1].x),
                   map.y(kOuterCircle[1].y));
    canvas.ellipse(map.x(kInnerCircle[0].x), map.y(kInnerCircle[0].y), map.x(kInnerCircle[1].x),
                   map.y(kInnerCircle[1].y));

    // 9. The projection symbol's centre lines.
    canvas.setPenStyle(PenStyle::DashDot);
    canvas.setPenWidth(map.thinPen());
    for (const Rule& line : kCentreLines) {
        pen.polyline(line.shown());
    }
}

} // namespace helmaro
