#include "core/report/CheckSentences.h"

#include "core/calc/NumberText.h"
#include "core/calc/RealOverflow.h"

namespace helmaro {

namespace {

std::string quantityName(const Quantity& at)
{
    std::string name(at.caption);
    if (!at.symbol.empty()) {
        name += ' ';
        name += at.symbol;
    }
    return name;
}

} // namespace

std::string stopSentence(const SpringCheck& check)
{
    // A particle after a Latin symbol reads better with a blank before it.
    std::string name = quantityName(*check.stop->at);
    if (check.stop->reason != StopReason::NotANumber && static_cast<unsigned char>(name.back()) < 0x80) {
        name += ' ';
    }
    switch (check.stop->reason) {
    case StopReason::NotANumber: {
        std::string where = check.stopLine ? "（" + std::to_string(*check.stopLine + 1) + "行目）" : "";
        std::string what = check.stopText.empty() ? "が空です" : notANumberPhrase(check.stopText);
        return name + where + what;
    }
    case StopReason::DivisionByZero:
        return name + "の計算で0による割り算になります";
    case StopReason::ZeroByZero:
        return name + "の計算で0÷0になります";
    case StopReason::DisplayOutOfRange:
        return name + "の値が大きすぎて表示できません";
    case StopReason::Overflow:
        return name + "で" + RealOverflow().what() + "が起きました";
    }
    return name;
}

std::string settingsSentence(SpringKind kind, const CheckSettings& s)
{
    std::string text;
    if (kind == SpringKind::Compression) {
        const EndCondition& ends = kEndConditions[static_cast<std::size_t>(s.endCondition - 1)];
        text = "端部条件 " + std::to_string(ends.number) + "（" + std::string(ends.caption) +
               "、ν=" + checkFigureText(ends.nu) + "）、" +
               std::string(choiceName(kEndForms, s.endForm).caption) + "、" +
               std::string(choiceName(kCoilings, s.coiling).caption) + "、" +
               std::string(choiceName(kLoadings, s.loading).caption);
    } else {
        text = "フック曲げ半径 " +
               (s.hookBendRadius ? checkFigureText(*s.hookBendRadius) + " mm" : std::string("2d"));
        if (s.hookLoopRadius) {
            text += "、U フックの輪の半径 " + checkFigureText(*s.hookLoopRadius) + " mm";
        }
    }
    return text + "、加振振動数 " +
           (s.forcingFrequency ? checkFigureText(*s.forcingFrequency) + " Hz" : std::string("なし"));
}

std::string_view verdictCaption(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Holds:
        return "満たす";
    case CheckVerdict::Fails:
        return "満たさない";
    case CheckVerdict::Advice:
        break;
    }
    return "参考";
}

} // namespace helmaro
