#pragma once

// The grades of the tolerances of JIS B 2704-2 and -3 (Tolerances.h), a setting of the checks.

#include "core/text/Translation.h"

#include <array>
#include <optional>
#include <string_view>

namespace helmaro {

enum class ToleranceGrade
{
    First,  // 1級
    Second, // 2級, what a drawing means without a grade
    Third,  // 3級
};
inline constexpr ToleranceGrade kDefaultToleranceGrade = ToleranceGrade::Second;

// Each grade's number on the command line (`--grade 2`) and its caption ("2級").
struct ToleranceGradeInfo
{
    ToleranceGrade grade;
    int number;
    std::string_view caption; // shown translated: translate("Tolerance", caption)
};
inline constexpr std::array<ToleranceGradeInfo, 3> kToleranceGrades{{
    {ToleranceGrade::First, 1, QT_TRANSLATE_NOOP("Tolerance", "1級")},
    {ToleranceGrade::Second, 2, QT_TRANSLATE_NOOP("Tolerance", "2級")},
    {ToleranceGrade::Third, 3, QT_TRANSLATE_NOOP("Tolerance", "3級")},
}};
const ToleranceGradeInfo& toleranceGradeInfo(ToleranceGrade grade);
std::optional<ToleranceGrade> toleranceGradeNumbered(int number);

} // namespace helmaro
