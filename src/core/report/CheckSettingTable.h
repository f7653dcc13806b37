#pragma once

// Every setting of the engineering checks, stated once: the option that gives it on the command
// line, the kinds of spring it serves, how its text is read into the settings (the problem
// naming the option and the range or the choices it takes) and how the settings say it, and its
// usage line. The command line takes its options, its reading, the option a refused setting
// names and its usage lines from here, for `check --checks`, `report` and `design` alike.
//
// A new setting is a member of CheckSettings and of CheckSetting, a row here, its use in the
// checks (EngineeringChecks.cpp), its field in the checks window with the key it is remembered
// by (CheckSettingsStore.cpp), and a case in the tests.

#include "core/checks/EngineeringChecks.h"
#include "core/sheet/SpringKind.h"
#include "core/text/TableOrder.h"
#include "core/text/Translation.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace helmaro {

struct CheckSettingInfo
{
    CheckSetting setting;
    std::string_view option; // "--frequency"
    KindsServed kinds;
    std::string_view valueName; // in the usage: "HZ"
    // Reads a given text into the settings; the problem, naming the option, for a text the
    // setting cannot be.
    std::optional<std::string> (*read)(std::string_view text, std::string_view option,
                                       CheckSettings& settings);
    // The setting as the command line gives it ("ground", "2", "30"); empty for none.
    std::string (*text)(const CheckSettings& settings);
    // The usage line's words, and what the checks take when a number is not given (both in the
    // context "CheckSetting"); a choice's default is its text in CheckSettings{}.
    std::string_view usage;
    std::string_view whenNotGiven = {};
};

namespace checksetting {

std::optional<std::string> readEndCondition(std::string_view text, std::string_view option,
                                            CheckSettings& settings);
std::string endConditionText(const CheckSettings& settings);
std::optional<std::string> readGrade(std::string_view text, std::string_view option, CheckSettings& settings);
std::string gradeText(const CheckSettings& settings);

template <auto Member, const auto& Names>
std::optional<std::string> readChoice(std::string_view text, std::string_view option, CheckSettings& settings)
{
    std::string list;
    for (const auto& named : Names) {
        if (named.name == text) {
            settings.*Member = named.choice;
            return std::nullopt;
        }
        // A list in the language's own punctuation: "、" in Japanese.
        list += (list.empty() ? std::string() : std::string(translate("CommandLine", "、"))) +
                std::string(named.name);
    }
    return filledIn(translate("CommandLine", "%1 は %2 のいずれかにしてください: %3"), {option, list, text});
}

template <auto Member, const auto& Names>
std::string choiceText(const CheckSettings& settings)
{
    return std::string(choiceName(Names, settings.*Member).name);
}

template <std::optional<Extended> CheckSettings::*Member, const SettingRange& Range>
std::optional<std::string> readNumber(std::string_view text, std::string_view option, CheckSettings& settings)
{
    const auto value = settingValue(text, option, Range, EmptySetting::Problem);
    if (!value) {
        return value.error();
    }
    settings.*Member = value.value();
    return std::nullopt;
}

template <std::optional<Extended> CheckSettings::*Member>
std::string numberText(const CheckSettings& settings)
{
    return settings.*Member ? checkFigureText(*(settings.*Member)) : std::string();
}

} // namespace checksetting

// In CheckSetting's order.
inline constexpr std::array<CheckSettingInfo, kCheckSettingCount> kCheckSettings{{
    {.setting = CheckSetting::EndCondition,
     .option = "--ends",
     .kinds = KindsServed::Compression,
     .valueName = "N",
     .read = checksetting::readEndCondition,
     .text = checksetting::endConditionText,
     .usage = QT_TRANSLATE_NOOP("CheckSetting", "端部条件 1～5")},
    {.setting = CheckSetting::EndForm,
     .option = "--end-form",
     .kinds = KindsServed::Compression,
     .valueName = "F",
     .read = checksetting::readChoice<&CheckSettings::endForm, kEndForms>,
     .text = checksetting::choiceText<&CheckSettings::endForm, kEndForms>,
     .usage = QT_TRANSLATE_NOOP("CheckSetting", "端部形状 unground、ground、hot")},
    {.setting = CheckSetting::Coiling,
     .option = "--coiling",
     .kinds = KindsServed::Compression,
     .valueName = "C",
     .read = checksetting::readChoice<&CheckSettings::coiling, kCoilings>,
     .text = checksetting::choiceText<&CheckSettings::coiling, kCoilings>,
     .usage = QT_TRANSLATE_NOOP("CheckSetting", "成形 cold か hot")},
    {.setting = CheckSetting::Loading,
     .option = "--loading",
     .kinds = KindsServed::Compression,
     .valueName = "L",
     .read = checksetting::readChoice<&CheckSettings::loading, kLoadings>,
     .text = checksetting::choiceText<&CheckSettings::loading, kLoadings>,
     .usage = QT_TRANSLATE_NOOP("CheckSetting", "荷重 static か dynamic")},
    {.setting = CheckSetting::Frequency,
     .option = "--frequency",
     .kinds = KindsServed::Both,
     .valueName = "HZ",
     .read = checksetting::readNumber<&CheckSettings::forcingFrequency, kFrequencyRange>,
     .text = checksetting::numberText<&CheckSettings::forcingFrequency>,
     .usage = QT_TRANSLATE_NOOP("CheckSetting", "加振振動数 Hz（固有振動数の 13 倍則を判定）"),
     .whenNotGiven = QT_TRANSLATE_NOOP("CheckSetting", "なし")},
    {.setting = CheckSetting::HookBendRadius,
     .option = "--hook-radius",
     .kinds = KindsServed::Tension,
     .valueName = "MM",
     .read = checksetting::readNumber<&CheckSettings::hookBendRadius, kRadiusRange>,
     .text = checksetting::numberText<&CheckSettings::hookBendRadius>,
     .usage = QT_TRANSLATE_NOOP("CheckSetting", "フック根元の曲げ半径 mm"),
     .whenNotGiven = QT_TRANSLATE_NOOP("CheckSetting", "線径の 2 倍")},
    {.setting = CheckSetting::HookLoopRadius,
     .option = "--loop-radius",
     .kinds = KindsServed::Tension,
     .valueName = "MM",
     .read = checksetting::readNumber<&CheckSettings::hookLoopRadius, kRadiusRange>,
     .text = checksetting::numberText<&CheckSettings::hookLoopRadius>,
     .usage = QT_TRANSLATE_NOOP("CheckSetting", "U フックの輪の半径 mm"),
     .whenNotGiven = QT_TRANSLATE_NOOP("CheckSetting", "なし")},
    {.setting = CheckSetting::YoungsModulus,
     .option = "--E",
     .kinds = KindsServed::Compression, // for buckling
     .valueName = "E",
     .read = checksetting::readNumber<&CheckSettings::youngsModulus, kModulusRange>,
     .text = checksetting::numberText<&CheckSettings::youngsModulus>,
     .usage = QT_TRANSLATE_NOOP("CheckSetting", "線材の縦弾性係数 kgf/mm2"),
     .whenNotGiven = QT_TRANSLATE_NOOP("CheckSetting", "一覧の材質の値")},
    {.setting = CheckSetting::Density,
     .option = "--density",
     .kinds = KindsServed::Both,
     .valueName = "RHO",
     .read = checksetting::readNumber<&CheckSettings::density, kDensityRange>,
     .text = checksetting::numberText<&CheckSettings::density>,
     .usage = QT_TRANSLATE_NOOP("CheckSetting", "線材の密度 g/cm3"),
     .whenNotGiven = QT_TRANSLATE_NOOP("CheckSetting", "一覧の材質か名前の系統の値")},
    {.setting = CheckSetting::SecondLength,
     .option = "--xs",
     .kinds = KindsServed::Compression,
     .valueName = "X",
     .read = checksetting::readNumber<&CheckSettings::secondLength, kLengthRange>,
     .text = checksetting::numberText<&CheckSettings::secondLength>,
     .usage = QT_TRANSLATE_NOOP("CheckSetting", "第 2 の作動長 mm。荷重と応力、長さをそこで判定"),
     .whenNotGiven = QT_TRANSLATE_NOOP("CheckSetting", "なし")},
    {.setting = CheckSetting::Grade,
     .option = "--grade",
     .kinds = KindsServed::Both,
     .valueName = "G",
     .read = checksetting::readGrade,
     .text = checksetting::gradeText,
     .usage = QT_TRANSLATE_NOOP("CheckSetting", "許容差の等級 1、2、3（JIS B 2704-2/-3）")},
}};

constexpr const CheckSettingInfo& checkSettingInfo(CheckSetting setting)
{
    return kCheckSettings[static_cast<std::size_t>(setting)];
}

static_assert(inEnumOrder(kCheckSettings, &CheckSettingInfo::setting));

} // namespace helmaro
