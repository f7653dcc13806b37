/*
 * Fills the content of a tension or compression spring drawing from the lines of a data sheet. Two
 * constant tables pair each printed row with a sheet line and a unit, and one shared builder walks
 * whichever table it is given, after copying the title texts. The two public functions then add
 * what differs by kind: the picture, the free length and, for U hooks, the hook dimensions. No
 * state is kept between calls, and the spring calculation is not run here.
 */
#include "core/drawing/SpringDrawings.h"

#include "core/calc/NumberText.h"
#include "core/calc/Units.h"
#include "core/sheet/SheetLayout.h"
#include "core/text/Translation.h"

namespace helmaro {

namespace {

// A row of the spring data table: its label, the sheet line and the unit appended directly; in
// SI a load or rate converts, its kgf figure after it in parentheses.
struct RowSource
{
    // Key in the "Drawing" translation context. The tables only mark it, and common() looks it up
    // on each call, so the drawing follows the language in force when it is built.
    const char* label;
    std::size_t line;
    Unit unit;
};

// The mean diameter comes third and the free length fifth, not in the sheet's order.
constexpr RowSource kTensionRows[] = {
    {QT_TRANSLATE_NOOP("Drawing", "線径"), sheetLine(TensionField::d), Unit::Millimetre},
    {QT_TRANSLATE_NOOP("Drawing", "コイル外径"), sheetLine(TensionField::D2), Unit::Millimetre},
    {QT_TRANSLATE_NOOP("Drawing", "コイル平均径"), sheetLine(TensionField::Dm), Unit::Millimetre},
    {QT_TRANSLATE_NOOP("Drawing", "有効巻数"), sheetLine(TensionField::Na), Unit::Coils},
    {QT_TRANSLATE_NOOP("Drawing", "自由長"), sheetLine(TensionField::x0), Unit::Millimetre},
    {QT_TRANSLATE_NOOP("Drawing", "取付長"), sheetLine(TensionField::x1), Unit::Millimetre},
    {QT_TRANSLATE_NOOP("Drawing", "取付荷重"), sheetLine(TensionField::P1), Unit::Force},
    {QT_TRANSLATE_NOOP("Drawing", "荷重長"), sheetLine(TensionField::x2), Unit::Millimetre},
    {QT_TRANSLATE_NOOP("Drawing", "荷重"), sheetLine(TensionField::P2), Unit::Force},
    {QT_TRANSLATE_NOOP("Drawing", "ばね定数"), sheetLine(TensionField::k), Unit::Rate},
    {QT_TRANSLATE_NOOP("Drawing", "初張力"), sheetLine(TensionField::P0), Unit::Force},
};

// The last row has no label and prints the shear modulus without a unit.
constexpr RowSource kCompressionRows[] = {
    {QT_TRANSLATE_NOOP("Drawing", "線径"), sheetLine(CompressionField::d), Unit::Millimetre},
    {QT_TRANSLATE_NOOP("Drawing", "コイル外径"), sheetLine(CompressionField::D2), Unit::Millimetre},
    {QT_TRANSLATE_NOOP("Drawing", "コイル平均径"), sheetLine(CompressionField::Dm), Unit::Millimetre},
    {QT_TRANSLATE_NOOP("Drawing", "コイル内径"), sheetLine(CompressionField::D1), Unit::Millimetre},
    {QT_TRANSLATE_NOOP("Drawing", "有効巻数"), sheetLine(CompressionField::Na), Unit::Coils},
    {QT_TRANSLATE_NOOP("Drawing", "自由長"), sheetLine(CompressionField::x0), Unit::Millimetre},
    {QT_TRANSLATE_NOOP("Drawing", "荷重長"), sheetLine(CompressionField::x1), Unit::Millimetre},
    {QT_TRANSLATE_NOOP("Drawing", "荷重"), sheetLine(CompressionField::P1), Unit::Force},
    {QT_TRANSLATE_NOOP("Drawing", "密着高さ"), sheetLine(CompressionField::x2), Unit::Millimetre},
    {QT_TRANSLATE_NOOP("Drawing", "ばね定数"), sheetLine(CompressionField::k), Unit::Rate},
    {"", sheetLine(CompressionField::ShearModulus), Unit::None},
};

// The reference to an array of 11 makes a table with more rows or fewer fail to compile, which the
// loop bound below depends on. The picture, its items and the free length are left to the caller.
DrawingContent common(const DataSheet& sheet, const std::string& date, const RowSource (&rows)[11],
                      UnitSystem units)
{
    DrawingContent content;
    static_assert(sheetLine(TensionField::Material) == sheetLine(CompressionField::Material),
                  "both layouts keep the identification and the material on the same lines");
    // The tension layout's line numbers serve both kinds of sheet here, so these four lines have
    // to stay in the same places in both layouts.
    content.name = sheet.line(sheetLine(TensionField::Name));
    content.partCode = sheet.line(sheetLine(TensionField::Code));
    content.drawingNumber = sheet.line(sheetLine(TensionField::Number));
    content.material = sheet.line(sheetLine(TensionField::Material));
    content.date = date;
    for (std::size_t i = 0; i < 11; ++i) {
        const std::string line = sheet.line(rows[i].line);
        const Unit unit = rows[i].unit;
        // Built in either unit system: it is the whole entry when nothing converts, and the part
        // in parentheses when the figure does.
        const std::string kgf = line + unitText(unit);
        // An empty or unreadable line gives no SI figure even where the unit converts, so it
        // prints as it stands instead of being turned into a number.
        const std::optional<std::string> si =
            units == UnitSystem::Si && convertsToSi(unit) && parseNumberText(line)
                ? figureIn(units, unit, line)
                : std::nullopt;
        // A load line "2" in SI gives the newton figure with its unit, then the kgf text in
        // parentheses; a length "2" stays a single millimetre text. The last member is true only
        // for the first form.
        content.rows[i] = {std::string(translate("Drawing", rows[i].label)),
                           si ? *si + unitText(unit, units) + " (" + kgf + ")" : kgf, si.has_value()};
    }
    return content;
}

// Round and Opposite are tested by name and everything else takes the other branch, so a new hook
// kind or direction would be drawn as U or as Same until it is handled here.
SpringPicture tensionPicture(HookKind hooks, HookDirection direction)
{
    const bool opposite = direction == HookDirection::Opposite;
    if (hooks == HookKind::Round) {
        return opposite ? SpringPicture::TensionRoundOpposite : SpringPicture::TensionRoundSame;
    }
    return opposite ? SpringPicture::TensionUOpposite : SpringPicture::TensionUSame;
}

// The hook length dimensions of U hooks, continuing the picture's extension lines at the
// hooks' outer ends (x 69.7, 123.7) and the coil body's ends (x 86.7, 106.3).
std::vector<FigureItem> hookLengthDimensions(const DataSheet& sheet)
{
    // Each arrowhead is a three-point line with its tip in the middle, 3 units long and 2 to
    // either side of the dimension line at y 135. The left dimension spans 86.7 - 69.7 = 17 units
    // and the right one 123.7 - 106.3 = 17.4; each text starts 5 units from the left end of its
    // span. The coordinates are fixed, so only the texts follow U1 and U2.
    return {
        FigureLine{{{86.7L, 120}, {86.7L, 140}}},
        FigureLine{{{106.3L, 120}, {106.3L, 140}}},
        FigureLine{{{69.7L, 135}, {86.7L, 135}}},
        FigureLine{{{106.3L, 135}, {123.7L, 135}}},
        FigureLine{{{72.7L, 133}, {69.7L, 135}, {72.7L, 137}}},
        FigureLine{{{83.7L, 133}, {86.7L, 135}, {83.7L, 137}}},
        FigureLine{{{109.3L, 133}, {106.3L, 135}, {109.3L, 137}}},
        FigureLine{{{120.7L, 133}, {123.7L, 135}, {120.7L, 137}}},
        FigureText{{74.7L, 130}, sheet.line(sheetLine(TensionField::U1))},
        FigureText{{111.3L, 130}, sheet.line(sheetLine(TensionField::U2))},
    };
}

} // namespace

// Values no spring can have are printed like others; undrawableSentence is what tells a caller
// about them beforehand.
DrawingContent tensionDrawing(const DataSheet& sheet, HookKind hooks, HookDirection direction,
                              const std::string& date, UnitSystem units)
{
    DrawingContent content = common(sheet, date, kTensionRows, units);
    content.figure.picture = tensionPicture(hooks, direction);
    if (hooks == HookKind::U) {
        content.figure.items = hookLengthDimensions(sheet);
    }
    // The same sheet line as the table's fifth row, but bare: no unit is appended, and SI does not
    // change it.
    content.freeLength = sheet.line(sheetLine(TensionField::x0));
    return content;
}

// Takes no hook arguments and adds no figure items, so the picture stands without extra
// dimensions.
DrawingContent compressionDrawing(const DataSheet& sheet, const std::string& date, UnitSystem units)
{
    DrawingContent content = common(sheet, date, kCompressionRows, units);
    content.figure.picture = SpringPicture::Compression;
    content.freeLength = sheet.line(sheetLine(CompressionField::x0));
    return content;
}

} // namespace helmaro
