/*
 * Puts the outcome of a spring check into sentences: why a calculation stopped, how the design
 * rules came out, what the engineering checks assumed and how a tolerance reads. Each sentence is
 * a translated template whose numbered places are filled in. The stop sentence is the core that
 * the undrawable and verdict sentences wrap, each after testing that there is a stop.
 */
#include "core/report/CheckSentences.h"

#include "core/calc/DisplayText.h"
#include "core/calc/NumberText.h"
#include "core/calc/RealOverflow.h"
#include "core/text/Translation.h"

namespace helmaro {

namespace {

// The captions in the choice tables belong to the "Check" context, while the sentences around them
// are looked up in "CheckSentences".
std::string_view captionOf(std::string_view caption)
{
    return translate("Check", caption);
}

} // namespace

// stop.at must point to a quantity, since its name opens every sentence. The reasons that concern
// a given text quote it with its line; those that arise in the calculation name the quantity
// alone.
std::string stopSentence(const CalcStop& stop, std::optional<std::size_t> line, std::string_view text)
{
    // Where the name goes before a particle; a file line in brackets follows it directly.
    std::string name = quantityName(*stop.at);
    // Lines are counted from zero inside the program and from one for the reader: index 8 prints
    // as 9行目.
    const auto withLine = [&] {
        return line ? filledIn(translate("CheckSentences", "%1（%2行目）"), {name, std::to_string(*line + 1)})
                    : beforeParticle(name);
    };
    // The allowed range arrives untranslated, marked at each call, and is looked up here.
    const auto refused = [&](const char* allowed) {
        return filledIn(translate("CheckSentences", "%1の「%2」は使えません（%3）"),
                        {withLine(), text, translate("CheckSentences", allowed)});
    };
    // There is no default case, so a compiler can warn when a new reason lacks its sentence.
    switch (stop.reason) {
    case StopReason::NotANumber:
        // An empty text has a sentence of its own, as there is nothing to quote.
        return text.empty() ? filledIn(translate("CheckSentences", "%1が空です"), {withLine()})
                            : notANumberMessage(withLine(), text);
    case StopReason::NotPositive:
        return refused(QT_TRANSLATE_NOOP("CheckSentences", "0 より大きい値にしてください"));
    case StopReason::Negative:
        return refused(QT_TRANSLATE_NOOP("CheckSentences", "0 以上の値にしてください"));
    case StopReason::NoBore:
        return refused(QT_TRANSLATE_NOOP("CheckSentences", "線径 d の2倍より大きくしてください"));
    case StopReason::DivisionByZero:
        return filledIn(translate("CheckSentences", "%1の計算で0による割り算になります"),
                        {beforeParticle(name)});
    case StopReason::ZeroByZero:
        return filledIn(translate("CheckSentences", "%1の計算で0÷0になります"), {beforeParticle(name)});
    case StopReason::DisplayOutOfRange:
        return filledIn(translate("CheckSentences", "%1の値が大きすぎて表示できません"),
                        {beforeParticle(name)});
    case StopReason::Overflow:
        // The temporary lives to the end of the full expression, so the text from what() is still
        // valid while filledIn reads it.
        return filledIn(translate("CheckSentences", "%1で%2が起きました"),
                        {beforeParticle(name), RealOverflow().what()});
    }
    return name;
}

// Only for a check that stopped: check.stop is dereferenced without a test.
std::string stopSentence(const SpringCheck& check)
{
    return stopSentence(*check.stop, check.stopLine, check.stopText);
}

std::optional<std::string> undrawableSentence(SpringKind kind, const DataSheet& sheet)
{
    // No settings are passed, as only the stop is looked at.
    const SpringCheck check = checkSpringSheet(kind, sheet, std::nullopt);
    // Broken design rules do not count here, nor do stops that refusesValue leaves out.
    if (!check.stop || !refusesValue(check.stop->reason)) {
        return std::nullopt;
    }
    return stopSentence(check);
}

std::string settingsSentence(SpringKind kind, const CheckSettings& s)
{
    std::string text;
    if (kind == SpringKind::Compression) {
        // End conditions are numbered from 1 and the table from 0, so condition 1 reads entry 0.
        // The number has to lie between 1 and the table's length.
        const EndCondition& ends = kEndConditions[static_cast<std::size_t>(s.endCondition - 1)];
        text = filledIn(translate("CheckSentences", "端部条件 %1（%2、ν=%3）、%4、%5、%6"),
                        {std::to_string(ends.number), captionOf(ends.caption), checkFigureText(ends.nu),
                         captionOf(choiceName(kEndForms, s.endForm).caption),
                         captionOf(choiceName(kCoilings, s.coiling).caption),
                         captionOf(choiceName(kLoadings, s.loading).caption)});
        if (s.secondLength) {
            text += filledIn(translate("CheckSentences", "、第2作動長 xs %1 mm"),
                             {checkFigureText(*s.secondLength)});
        }
    } else {
        // With no radius given the text shows 2d in place of a figure.
        text = filledIn(translate("CheckSentences", "フック曲げ半径 %1"),
                        {s.hookBendRadius ? checkFigureText(*s.hookBendRadius) + " mm" : std::string("2d")});
        if (s.hookLoopRadius) {
            text += filledIn(translate("CheckSentences", "、U フックの輪の半径 %1 mm"),
                             {checkFigureText(*s.hookLoopRadius)});
        }
    }
    // Stated for both kinds even when absent, with the word for none, unlike the optional parts,
    // which are left out.
    text += filledIn(translate("CheckSentences", "、加振振動数 %1"),
                     {s.forcingFrequency ? checkFigureText(*s.forcingFrequency) + " Hz"
                                         : std::string(translate("CheckSentences", "なし"))});
    // The wire's data only when given: otherwise the listed material's hold.
    if (s.youngsModulus && kind == SpringKind::Compression) {
        text += filledIn(translate("CheckSentences", "、縦弾性係数 E %1 kgf/mm2"),
                         {checkFigureText(*s.youngsModulus)});
    }
    if (s.density) {
        text += filledIn(translate("CheckSentences", "、密度 %1 g/cm3"), {checkFigureText(*s.density)});
    }
    return text;
}

// Names the same three choices as settingsSentence, in the same order and from the same tables, so
// the two texts match.
std::string solidAssumptionSentence(const CheckSettings& s)
{
    return filledIn(
        translate("CheckSentences", "密着高さ Hs と最小作動長 Hs+Sa は%1、%2、%3として判定しています。"),
        {captionOf(choiceName(kEndForms, s.endForm).caption),
         captionOf(choiceName(kCoilings, s.coiling).caption),
         captionOf(choiceName(kLoadings, s.loading).caption)});
}

std::string verdictSentence(const SpringCheck& check)
{
    // Comes before the rules' message, so a stopped calculation is reported as stopped and never
    // as passed.
    if (check.stop) {
        return filledIn(translate("CheckSentences", "計算停止: %1。"), {stopSentence(check)});
    }
    if (const std::optional<std::string_view> message = check.message()) {
        return filledIn(translate("CheckSentences", "設計基準: %1"), {*message});
    }
    return std::string(translate("CheckSentences", "設計基準: すべて満たしています。"));
}

std::string_view verdictCaption(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Holds:
        return translate("CheckSentences", "満たす");
    case CheckVerdict::Fails:
        return translate("CheckSentences", "満たさない");
    // Advice leaves the switch for the last return, which also gives the function a result for a
    // value outside the enumerators.
    case CheckVerdict::Advice:
        break;
    }
    return translate("CheckSentences", "参考");
}

namespace {

// The value is first written with four decimals and any conversion works on that text, so an SI
// figure derives from the rounded value. A value that cannot be displayed is passed on as an empty
// text.
std::string toleranceFigure(const ToleranceRow& row, Extended value, UnitSystem units, FigureForm form)
{
    return figureText(units, toleranceItemInfo(row.item).unit,
                      displayText(value, DisplayScale::FourDecimals).value_or(std::string()), form);
}

} // namespace

std::string toleranceNominalText(const ToleranceRow& row, UnitSystem units, FigureForm form)
{
    return row.item == ToleranceItem::Squareness ? std::string()
                                                 : toleranceFigure(row, row.nominal, units, form);
}

std::string toleranceLimitText(const ToleranceRow& row, UnitSystem units, FigureForm form)
{
    // Squareness is limited on one side, so it takes the "or less" wording in place of ±.
    if (row.item == ToleranceItem::Squareness) {
        return filledIn(translate("Tolerance", "%1 以下"),
                        {toleranceFigure(row, row.plusMinus.value_or(0), units, form)});
    }
    // Tested before plusMinus, so a reference row shows the words even if it carries a figure.
    if (row.reference) {
        return std::string(translate("Tolerance", "参考値"));
    }
    return row.plusMinus ? "±" + toleranceFigure(row, *row.plusMinus, units, form) : std::string();
}

} // namespace helmaro
