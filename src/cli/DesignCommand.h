#pragma once

// `helmaro design tension|compression`: the springs of stock wire that meet stated loads in a
// given space, as a table or one JSON record a spring. Its options are the design parameters'
// (DesignParameters.h), the end settings it shares with the checks, and --json.

#include "cli/CheckOptions.h"
#include "cli/Command.h"
#include "core/design/DesignParameters.h"
#include "core/report/CheckSettingTable.h"

#include <algorithm>
#include <array>
#include <string>

namespace helmaro {

// The checks' settings that judge a compression spring's solid height (CheckSettingTable.h).
inline constexpr std::array<CheckSetting, 3> kDesignEndSettings{CheckSetting::EndForm, CheckSetting::Coiling,
                                                                CheckSetting::Loading};

namespace detail {
// Each parameter with an option of its own: a range's long end has none.
constexpr bool ownsOption(const DesignParameter& parameter)
{
    return !parameter.valueName.empty();
}
inline constexpr std::size_t kDesignOptionCount =
    static_cast<std::size_t>(std::count_if(kDesignParameters.begin(), kDesignParameters.end(), ownsOption)) +
    kDesignEndSettings.size() + 2;
} // namespace detail

// Every option but --json takes a value; which kind each belongs to is the command's business.
inline constexpr auto kDesignOptions = [] {
    std::array<OptionSpec, detail::kDesignOptionCount> all{};
    std::size_t next = 0;
    all[next++] = {"--json"};
    all[next++] = kUnitsOption;
    for (const DesignParameter& parameter : kDesignParameters) {
        if (detail::ownsOption(parameter)) {
            all[next++] = {parameter.option, {}, true};
        }
    }
    for (const CheckSetting setting : kDesignEndSettings) {
        all[next++] = {checkSettingInfo(setting).option, {}, true};
    }
    return all;
}();

// The usage's section on the design options.
std::string designOptionHelp();

int runDesign(const ScannedArguments& arguments, const CommandContext& context);

} // namespace helmaro
