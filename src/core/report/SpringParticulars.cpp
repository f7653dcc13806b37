/*
 * Turns a checked spring into the text cells of the particulars table and the loads table.
 * particularsOf takes the compression or the tension branch, depending on which set of values the
 * check holds, and calls a Builder once per row, so the order of the calls is the order of the
 * rows. The Builder formats each number, looks up its tolerance text and gathers everything in one
 * table. Advice is collected after the rows, and take() then moves the table out. A check with
 * neither set of values gives an empty table.
 */
#include "core/report/SpringParticulars.h"

#include "core/calc/DisplayText.h"
#include "core/calc/SpringFormulas.h"
#include "core/report/CheckSentences.h"
#include "core/sheet/SheetInputs.h"
#include "core/sheet/SheetLayout.h"

#include <algorithm>

namespace helmaro {

namespace {

// A stored value as the calculation window shows it: four decimals.
std::string shown(Extended value)
{
    // A value that displayText gives no text for appears as "-", so the cell is never left blank.
    return displayText(value, DisplayScale::FourDecimals).value_or("-");
}

// A text of this table's items, in the language in force.
std::string itemText(std::string_view text)
{
    return std::string(translate("Particulars", text));
}

// The pointer leads into check.tolerances itself, so it is good only while the check lives
// unchanged. Null means either that the check has no tolerances at all or that no row is for this
// item; the callers treat both alike.
const ToleranceRow* toleranceOf(const SpringCheck& check, ToleranceItem item)
{
    if (!check.tolerances) {
        return nullptr;
    }
    const auto found = std::find_if(check.tolerances->begin(), check.tolerances->end(),
                                    [&](const ToleranceRow& row) { return row.item == item; });
    return found == check.tolerances->end() ? nullptr : &*found;
}

std::optional<Extended> checkValue(const SpringCheck& check, CheckId id)
{
    // value_or yields a temporary vector that lasts only as long as the loop, so the value goes
    // back as a copy and not as a pointer, unlike in toleranceOf. An absent list and an id that is
    // not in it both end in nullopt.
    for (const CheckResult& result : check.engineering.value_or(std::vector<CheckResult>())) {
        if (result.id == id) {
            return result.value;
        }
    }
    return std::nullopt;
}

// Wahl's factor for a spring index; none where the index gives no meaningful one.
std::optional<Extended> wahlFactor(Extended c)
{
    // The negated comparison also refuses a NaN index, which a test for c <= 1 would let through.
    // At c = 1 the divisor below is zero.
    if (!(c > 1)) {
        return std::nullopt;
    }
    // For c = 6 this is 23 / 20 + 0.615 / 6 = 1.15 + 0.1025 = 1.2525.
    return (4 * c - 1) / (4 * c - 4) + 0.615L / c;
}

// Collects the rows for one check in one unit system. It keeps a reference to the check for the
// tolerance lookups, so the check must outlive it.
class Builder
{
public:
    Builder(const SpringCheck& check, UnitSystem units) : m_check(check), m_units(units)
    {
        m_table.units = units;
        m_table.grade = translate("Tolerance", toleranceGradeInfo(check.settings.grade).caption);
        m_table.loadUnit = unitText(Unit::Force, units);
        m_table.stressUnit = unitText(Unit::Stress, units);
    }

    // A row of a figure: its value in the system, in SI the kgf figure beside a converted one,
    // and the tolerance of the item when one is given.
    void figure(std::string_view item, std::string_view symbol, Extended value, Unit unit,
                std::optional<ToleranceItem> tolerance = std::nullopt)
    {
        // The value is turned into four-decimal text first and figureText works from that text, so
        // a converted figure follows from the shown one and not from the unrounded value. For a
        // length or a number of coils the variable holds that figure, whatever its name says.
        const std::string kgf = shown(value);
        ParticularsRow row{.item = itemText(item),
                           .symbol = std::string(symbol),
                           .value = figureText(m_units, unit, kgf, FigureForm::Alone),
                           .unit = unitText(unit, m_units)};
        if (m_units == UnitSystem::Si && convertsToSi(unit)) {
            row.kgf = kgf + " " + unitText(unit);
        }
        if (tolerance) {
            row.tolerance = toleranceText(*tolerance);
        }
        m_table.rows.push_back(std::move(row));
    }

    // A row of a limit alone, no nominal value: the inclination of a ground spring's outer surface.
    void limit(std::string_view item, Unit unit, ToleranceItem tolerance)
    {
        m_table.rows.push_back(
            {.item = itemText(item), .unit = unitText(unit, m_units), .tolerance = toleranceText(tolerance)});
    }

    // The item is translated here, but the value is taken as it is: callers pass it already
    // translated, or as the user's own text.
    void words(std::string_view item, std::string value)
    {
        m_table.rows.push_back({.item = itemText(item), .value = std::move(value)});
    }

    void load(std::string_view point, Extended length, Extended force, Extended deflection,
              std::optional<Extended> stress)
    {
        // Only force and stress go through the unit system; length and deflection are shown the
        // same way in both tables' systems. A point without a stress still gets its row, with the
        // stress cells empty.
        const auto inUnits = [&](Extended value, Unit unit) {
            const std::string kgf = shown(value);
            return figureText(m_units, unit, kgf, FigureForm::Alone);
        };
        LoadPoint row{.point = itemText(point),
                      .length = shown(length),
                      .load = inUnits(force, Unit::Force),
                      .deflection = shown(deflection),
                      .stress = stress ? inUnits(*stress, Unit::Stress) : std::string()};
        if (m_units == UnitSystem::Si) {
            row.loadKgf = shown(force);
            row.stressKgf = stress ? shown(*stress) : std::string();
        }
        m_table.loads.push_back(std::move(row));
    }

    // τ = κ·8·P·Dm/(π·d³) by the calculation's own formula; a spring whose recomputation
    // reached its stress divides by nothing that is zero here.
    static std::optional<Extended> stressAt(const Quantity& at, Extended load, Extended Dm, Extended d,
                                            Extended c)
    {
        // When the formula stops, the exception ends here as "no stress", so one working point
        // loses its stress cell and the rest of the table is still built.
        try {
            return detail::wahlCorrectedStress(at, load, Dm, d, c);
        } catch (const detail::SequenceStopped&) {
            return std::nullopt;
        }
    }

    void wahl(Extended c)
    {
        // For an index of 1 or less the text stays empty, which is how the table says that there
        // is no factor.
        if (const std::optional<Extended> kappa = wahlFactor(c)) {
            m_table.wahl = "κ = " + shown(*kappa);
        }
    }

    // Several tolerance rows can carry the same advice. The comparison is made on the translated
    // text, so two source texts that read alike in the current language also appear once. The
    // order is that of the first appearance.
    void collectAdvice()
    {
        for (const ToleranceRow& row : m_check.tolerances.value_or(std::vector<ToleranceRow>())) {
            if (row.advice.empty()) {
                continue;
            }
            const std::string advice(translate("Tolerance", row.advice));
            if (std::find(m_table.advice.begin(), m_table.advice.end(), advice) == m_table.advice.end()) {
                m_table.advice.push_back(advice);
            }
        }
    }

    // Moves the table out, so this must be the last call on the builder.
    ParticularsTable take() { return std::move(m_table); }

private:
    // Three outcomes: an item without a tolerance row gives an empty cell, a row without a figure
    // gives the words for "by agreement", and any other row gives its limit.
    std::string toleranceText(ToleranceItem item) const
    {
        const ToleranceRow* row = toleranceOf(m_check, item);
        if (!row) {
            return {};
        }
        // The unit has a column of its own; where the tables give no figure, the parties agree.
        const std::string limit = toleranceLimitText(*row, m_units, FigureForm::Alone);
        return limit.empty() ? itemText(QT_TRANSLATE_NOOP("Particulars", "協定による")) : limit;
    }

    const SpringCheck& m_check;
    UnitSystem m_units;
    ParticularsTable m_table;
};

std::string endFormWords(const CheckSettings& settings)
{
    return std::string(translate("Check", choiceName(kEndForms, settings.endForm).caption));
}

// Two independent choices joined by a translated comma. Anything but Round reads as U hooks, and
// anything but Opposite as same-direction hooks, so a further kind or direction would need its own
// case here. The texts are looked up under the contexts named in the calls, not under
// "Particulars" as itemText does.
std::string hookWords(const DataSheet& sheet)
{
    const std::string_view kind = hookKindOfSheet(sheet) == HookKind::Round ? kRoundHooksText : kUHooksText;
    const std::string_view direction =
        hookDirectionOfSheet(sheet) == HookDirection::Opposite ? kOppositeHooksText : kSameHooksText;
    return std::string(translate("HookControls", kind)) + std::string(translate("CommandLine", "、")) +
           std::string(translate("HookControls", direction));
}

} // namespace

// The branch depends on which values are present, while the labels and the material lookup depend
// on check.kind, so the two must agree.
ParticularsTable particularsOf(const SpringCheck& check, const DataSheet& sheet, const MakerExtras& extras,
                               UnitSystem units)
{
    Builder b(check, units);
    // Shared by both kinds, but called after the figures, so these rows follow the dimensions. An
    // empty surface treatment is spelled out as "not specified" instead of leaving the cell blank.
    const auto extrasRows = [&](std::string_view endForm) {
        b.words(QT_TRANSLATE_NOOP("Particulars", "巻方向"),
                std::string(translate("MakerExtras", coilingDirectionInfo(extras.direction).caption)));
        b.words(check.kind == SpringKind::Compression ? QT_TRANSLATE_NOOP("Particulars", "端部形状")
                                                      : QT_TRANSLATE_NOOP("Particulars", "フック形状"),
                std::string(endForm));
        b.words(QT_TRANSLATE_NOOP("Particulars", "表面処理"),
                extras.surface.empty() ? itemText(QT_TRANSLATE_NOOP("Particulars", "指定なし"))
                                       : extras.surface);
    };
    // The wire as it is ordered and the coil's sizes, first in both kinds.
    const auto sizes = [&](Extended d, Extended D2, Extended Dm) {
        b.words(QT_TRANSLATE_NOOP("Particulars", "材料"),
                orderedMaterial(extras, materialOfSheet(check.kind, sheet)));
        b.figure(QT_TRANSLATE_NOOP("Particulars", "線径"), "d", d, Unit::Millimetre);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "コイル外径"), "D2", D2, Unit::Millimetre,
                 ToleranceItem::CoilDiameter);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "コイル平均径"), "Dm", Dm, Unit::Millimetre);
    };
    if (const std::optional<CompressionValues>& v = check.compressionValues) {
        sizes(v->d, v->D2, v->Dm);
        // Nt counts the end coils of one end, hence the doubling: Na = 6 with Nt = 1 gives 8 coils
        // in total.
        b.figure(QT_TRANSLATE_NOOP("Particulars", "総巻数"), "", v->Na + 2 * v->Nt, Unit::Coils,
                 ToleranceItem::TotalCoils);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "座巻数（各端）"), "", v->Nt, Unit::Coils);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "有効巻数"), "Na", v->Na, Unit::Coils);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "自由長"), "x0", v->x0, Unit::Millimetre,
                 ToleranceItem::FreeLength);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "指定長さ"), "x1", v->x1, Unit::Millimetre);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "指定長さのときの荷重"), "P1", v->P1, Unit::Force,
                 ToleranceItem::LoadAtFirstLength);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "ばね定数"), "k", v->k, Unit::Rate,
                 ToleranceItem::SpringRate);
        // The solid height comes from the checks and not from the stored values, so the row is
        // left out when they give none.
        if (const std::optional<Extended> Hs = checkValue(check, CheckId::SolidHeight)) {
            b.figure(QT_TRANSLATE_NOOP("Particulars", "密着高さ（最大）"), "Hs", *Hs, Unit::Millimetre);
        }
        // Without this test a check lacking the squareness tolerance would still get the row, with
        // nothing in it but the item and the unit.
        if (toleranceOf(check, ToleranceItem::Squareness)) {
            b.limit(QT_TRANSLATE_NOOP("Particulars", "コイル外側面の傾き"), Unit::Millimetre,
                    ToleranceItem::Squareness);
        }
        extrasRows(endFormWords(check.settings));

        // The stress at x1 is the calculation's own τ; at the second working point and at solid
        // the checks' load, by the same formula.
        const Quantity& at = quantityOf(CompressionResult::T);
        // A compression spring gets shorter under load, so each deflection is the free length less
        // the length at that point: x0 = 50 and x1 = 40 give 10.
        b.load(QT_TRANSLATE_NOOP("Particulars", "指定長さ x1"), v->x1, v->P1, v->x0 - v->x1, v->T);
        if (const std::optional<Extended> Ps = checkValue(check, CheckId::SecondLoad)) {
            // The dereference relies on the checks giving a SecondLoad value only when the
            // settings hold a second length.
            const Extended xs = *check.settings.secondLength;
            b.load(QT_TRANSLATE_NOOP("Particulars", "第2作動点 xs"), xs, *Ps, v->x0 - xs,
                   Builder::stressAt(at, *Ps, v->Dm, v->d, v->c));
        }
        const std::optional<Extended> Hs = checkValue(check, CheckId::SolidHeight);
        const std::optional<Extended> Pc = checkValue(check, CheckId::SolidLoad);
        // The row needs both the solid height and the load there. The stress is read from the
        // checks too and may be absent without dropping the row.
        if (Hs && Pc) {
            b.load(QT_TRANSLATE_NOOP("Particulars", "密着時 Hs"), *Hs, *Pc, v->x0 - *Hs,
                   checkValue(check, CheckId::SolidStress));
        }
        b.wahl(v->c);
    } else if (const std::optional<TensionValues>& t = check.tensionValues) {
        sizes(t->d, t->D2, t->Dm);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "有効巻数"), "Na", t->Na, Unit::Coils);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "自由長"), "x0", t->x0, Unit::Millimetre,
                 ToleranceItem::FreeLength);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "フック長"), "U1", t->U1, Unit::Millimetre);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "フック長"), "U2", t->U2, Unit::Millimetre);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "初張力"), "P0", t->P0, Unit::Force);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "指定長さ"), "x1", t->x1, Unit::Millimetre);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "指定長さのときの荷重"), "P1", t->P1, Unit::Force,
                 ToleranceItem::LoadAtFirstLength);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "指定長さ"), "x2", t->x2, Unit::Millimetre);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "指定長さのときの荷重"), "P2", t->P2, Unit::Force,
                 ToleranceItem::LoadAtSecondLength);
        b.figure(QT_TRANSLATE_NOOP("Particulars", "ばね定数"), "k", t->k, Unit::Rate,
                 ToleranceItem::SpringRate);
        extrasRows(hookWords(sheet));

        // The stress at x2 is the calculation's own τ; at x0 and x1 by the same formula.
        const Quantity& at = quantityOf(TensionResult::T);
        // At the free length the deflection is zero but the load is the initial tension P0, so the
        // stress is worked out from P0. The deflections below are length less free length, the
        // reverse of the compression branch, because this spring gets longer.
        b.load(QT_TRANSLATE_NOOP("Particulars", "自由長 x0（初張力）"), t->x0, t->P0, 0,
               Builder::stressAt(at, t->P0, t->Dm, t->d, t->c));
        b.load(QT_TRANSLATE_NOOP("Particulars", "指定長さ x1"), t->x1, t->P1, t->x1 - t->x0,
               Builder::stressAt(at, t->P1, t->Dm, t->d, t->c));
        b.load(QT_TRANSLATE_NOOP("Particulars", "指定長さ x2"), t->x2, t->P2, t->x2 - t->x0, t->T);
        b.wahl(t->c);
    } else {
        // Returns a fresh default table, not the builder's, so even the grade and unit names are
        // empty and its units field keeps its default whatever system was asked for.
        return {};
    }
    b.words(QT_TRANSLATE_NOOP("Particulars", "許容差の等級"),
            std::string(translate("Tolerance", toleranceGradeInfo(check.settings.grade).caption)));
    if (!extras.remarks.empty()) {
        b.words(QT_TRANSLATE_NOOP("Particulars", "備考"), extras.remarks);
    }
    b.collectAdvice();
    return b.take();
}

} // namespace helmaro
