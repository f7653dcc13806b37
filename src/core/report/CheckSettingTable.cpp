#include "core/report/CheckSettingTable.h"

#include "core/calc/NumberText.h"

#include <cmath>

namespace helmaro::checksetting {

std::optional<std::string> readEndCondition(std::string_view text, std::string_view option,
                                            CheckSettings& settings)
{
    const std::optional<Extended> number = parseNumberText(text);
    if (!number || *number != std::round(*number) || *number < 1 ||
        *number > static_cast<Extended>(kEndConditions.size())) {
        return filledIn(translate("CommandLine", "%1 は 1 から %2 の端部条件にしてください: %3"),
                        {option, std::to_string(kEndConditions.size()), text});
    }
    settings.endCondition = static_cast<int>(*number);
    return std::nullopt;
}

std::string endConditionText(const CheckSettings& settings)
{
    return std::to_string(settings.endCondition);
}

} // namespace helmaro::checksetting
