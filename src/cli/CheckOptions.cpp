#include "cli/CheckOptions.h"

#include "core/calc/NumberText.h"
#include "core/text/Translation.h"

#include <cmath>
#include <cstdio>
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

// A bound as a user writes it: "0.001", "1000000".
std::string boundText(Extended bound)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6Lf", bound);
    std::string written(text);
    written.erase(written.find_last_not_of('0') + 1);
    if (written.back() == '.') {
        written.pop_back();
    }
    return written;
}

// A number given on the command line within [least, most], or the usage error naming the range.
Expected<std::optional<Extended>, std::string> inRange(const ScannedArguments& arguments,
                                                       std::string_view option, Extended least, Extended most)
{
    const std::optional<std::string> given = arguments.value(option);
    if (!given) {
        return std::optional<Extended>();
    }
    const std::optional<Extended> number = parseNumberText(*given);
    if (!number || !(*number >= least && *number <= most)) {
        return Unexpected(filledIn(translate("CommandLine", "%1 は %2 から %3 の数にしてください: %4"),
                                   {option, boundText(least), boundText(most), *given}));
    }
    return number;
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
    // What a spring, a machine and a wire can be: a forcing frequency of a thousandth of a hertz to
    // 100 kHz, radii up to a metre, Young's modulus up to a million kgf/mm², a density up to
    // 30 g/cm³ (osmium is 22.6), a working length within the longest spring.
    const auto frequency = inRange(arguments, "--frequency", 0.001L, 100000);
    const auto radius = inRange(arguments, "--hook-radius", 0.001L, 1000);
    const auto loop = inRange(arguments, "--loop-radius", 0.001L, 1000);
    const auto modulus = inRange(arguments, "--E", 1, 1000000);
    const auto density = inRange(arguments, "--density", 0.1L, 30);
    const auto second = inRange(arguments, "--xs", 0.001L, 100000);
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

} // namespace helmaro
