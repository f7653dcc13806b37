/*
 * Reads and writes back the two settings that are whole numbers picked from a fixed set; a reader
 * returns nothing once it has stored the value, or the problem text with the settings left
 * untouched.
 */
#include "core/report/CheckSettingTable.h"

#include "core/calc/NumberText.h"

#include <cmath>

namespace helmaro::checksetting {

std::optional<std::string> readEndCondition(std::string_view text, std::string_view option,
                                            CheckSettings& settings)
{
    const std::optional<Extended> number = parseNumberText(text);
    // The range is tested before the cast below, so the int always holds the number exactly: "2.5"
    // fails against its rounded value 3, and "0" fails the lower bound.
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

std::optional<std::string> readGrade(std::string_view text, std::string_view option, CheckSettings& settings)
{
    const std::optional<Extended> number = parseNumberText(text);
    // The bound of 100 only keeps the cast to int in range; toleranceGradeNumbered decides which
    // whole numbers are grades.
    const std::optional<ToleranceGrade> grade =
        number && *number == std::round(*number) && std::fabs(*number) < 100
            ? toleranceGradeNumbered(static_cast<int>(*number))
            : std::nullopt;
    if (!grade) {
        return filledIn(translate("CommandLine", "%1 は 1、2、3 のいずれかの等級にしてください: %2"),
                        {option, text});
    }
    settings.grade = *grade;
    return std::nullopt;
}

std::string gradeText(const CheckSettings& settings)
{
    return std::to_string(toleranceGradeInfo(settings.grade).number);
}

} // namespace helmaro::checksetting
