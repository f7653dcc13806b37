#pragma once

// A design rule as data: what holds (its criterion and the field it is stated at), when it is
// broken, the message the window shows, the reason the
// design search gives for the springs it excluded, the fields that turn red when it is broken
// and those that turn black when it passes. Rules run in table
// order and the first broken one ends the checks.

#include "core/calc/Field.h"
#include "core/text/Translation.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace helmaro {

// The spring index rule's message, the same for both kinds of spring.
inline constexpr std::string_view kSpringIndexMessage =
    QT_TRANSLATE_NOOP("DesignRule", "ばね指数cが範囲外です。コイル外径D2、線径dを調節して下さい。");

template <class Values, class Check, class Field>
struct DesignRule
{
    Check check;
    std::string_view name;      // as reported by `helmaro check`
    std::string_view criterion; // what holds, as the calculation report states it: "4 ≦ c ≦ 15"
    Field shownAt;              // the field whose report row states the criterion
    bool (*broken)(const Values&);
    std::string_view message;
    std::string_view designReason; // "…になります": what a spring the search tried would break
    FieldList<Field> redWhenBroken;
    FieldList<Field> blackWhenPassed;
};

// How reports name the verdict that every rule holds.
inline constexpr std::string_view kPassedName = "Passed";

// How reports name a verdict: the broken rule's name, or kPassedName.
template <class Values, class Check, class Field, std::size_t N>
constexpr std::string_view verdictName(const std::array<DesignRule<Values, Check, Field>, N>& rules,
                                       Check check)
{
    for (const auto& rule : rules) {
        if (rule.check == check) {
            return rule.name;
        }
    }
    return kPassedName;
}

// The broken rule's message; nothing when every rule holds.
template <class Values, class Check, class Field, std::size_t N>
constexpr std::optional<std::string_view>
verdictMessage(const std::array<DesignRule<Values, Check, Field>, N>& rules, Check check)
{
    for (const auto& rule : rules) {
        if (rule.check == check) {
            return rule.message;
        }
    }
    return std::nullopt;
}

template <class Values, class Check, class Field>
Check firstBrokenRule(std::span<const DesignRule<Values, Check, Field>> rules, const Values& values,
                      Check passed)
{
    for (const auto& rule : rules) {
        if (rule.broken(values)) {
            return rule.check;
        }
    }
    return passed;
}

} // namespace helmaro
