#include "cli/CheckOptions.h"

#include "core/calc/NumberText.h"
#include "core/text/Translation.h"

#include <cmath>
#include <optional>

namespace helmaro {

namespace {

// A choice named on the command line, or the usage error.
template <class Choice, std::size_t N>
Expected<Choice, std::string> chosen(const ScannedArguments& arguments, std::string_view option,
                                     const std::array<ChoiceName<Choice>, N>& names, Choice fallback)
{
    const std::optional<std::string> given = arguments.value(option);
    if (!given) {
        return fallback;
    }
    std::string list;
    for (const auto& named : names) {
        if (named.name == *given) {
            return named.choice;
        }
        // A list in the language's own punctuation: "、" in Japanese.
        list += (list.empty() ? std::string() : std::string(translate("CommandLine", "、"))) +
                std::string(named.name);
    }
    return Unexpected(
        filledIn(translate("CommandLine", "%1 は %2 のいずれかにしてください: %3"), {option, list, *given}));
}

// A number given on the command line within its range, or the usage error naming the range.
Expected<std::optional<Extended>, std::string> inRange(const ScannedArguments& arguments,
                                                       std::string_view option, SettingRange range)
{
    const std::optional<std::string> given = arguments.value(option);
    return given ? settingValue(*given, option, range, EmptySetting::Problem) : std::optional<Extended>();
}

} // namespace

Expected<CheckSettings, std::string> checkSettingsFrom(const ScannedArguments& arguments)
{
    CheckSettings settings;
    if (const std::optional<std::string> ends = arguments.value("--ends")) {
        const std::optional<Extended> number = parseNumberText(*ends);
        if (!number || *number != std::round(*number) || *number < 1 || *number > 5) {
            return Unexpected(filledIn(
                translate("CommandLine", "--ends は 1 から 5 の端部条件にしてください: %1"), {*ends}));
        }
        settings.endCondition = static_cast<int>(*number);
    }
    const auto endForm = chosen(arguments, "--end-form", kEndForms, settings.endForm);
    const auto loading = chosen(arguments, "--loading", kLoadings, settings.loading);
    const auto coiling = chosen(arguments, "--coiling", kCoilings, settings.coiling);
    const auto frequency = inRange(arguments, "--frequency", kFrequencyRange);
    const auto radius = inRange(arguments, "--hook-radius", kRadiusRange);
    const auto loop = inRange(arguments, "--loop-radius", kRadiusRange);
    const auto modulus = inRange(arguments, "--E", kModulusRange);
    const auto density = inRange(arguments, "--density", kDensityRange);
    const auto second = inRange(arguments, "--xs", kLengthRange);
    for (const std::string* problem :
         {endForm ? nullptr : &endForm.error(), loading ? nullptr : &loading.error(),
          coiling ? nullptr : &coiling.error(), frequency ? nullptr : &frequency.error(),
          radius ? nullptr : &radius.error(), loop ? nullptr : &loop.error(),
          modulus ? nullptr : &modulus.error(), density ? nullptr : &density.error(),
          second ? nullptr : &second.error()}) {
        if (problem) {
            return Unexpected(*problem);
        }
    }
    settings.endForm = endForm.value();
    settings.loading = loading.value();
    settings.coiling = coiling.value();
    settings.forcingFrequency = frequency.value();
    settings.hookBendRadius = radius.value();
    settings.hookLoopRadius = loop.value();
    settings.youngsModulus = modulus.value();
    settings.density = density.value();
    settings.secondLength = second.value();
    return settings;
}

std::vector<std::string> refusedSettingMessages(const SpringCheck& check)
{
    std::vector<std::string> messages;
    for (const RefusedSetting& refused : check.refusedSettings) {
        const auto [option, value] = [&]() -> std::pair<std::string_view, std::optional<Extended>> {
            switch (refused.setting) {
            case SpringSetting::HookBendRadius:
                return {"--hook-radius", check.settings.hookBendRadius};
            case SpringSetting::HookLoopRadius:
                return {"--loop-radius", check.settings.hookLoopRadius};
            case SpringSetting::SecondLength:
                return {"--xs", check.settings.secondLength};
            case SpringSetting::YoungsModulus:
                break;
            }
            return {"--E", check.settings.youngsModulus};
        }();
        messages.push_back(std::string(option) + ' ' + checkFigureText(value.value_or(0)) + ": " +
                           std::string(translate("Check", refused.message)));
    }
    return messages;
}

} // namespace helmaro
