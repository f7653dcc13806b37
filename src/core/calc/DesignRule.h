#pragma once

// A design rule as data: when it is broken, the message the window shows, the fields that
// turn red when it is broken and those that turn black when it passes. Rules run in table
// order and the first broken one ends the checks.

#include "core/calc/Field.h"

#include <span>
#include <string_view>

namespace helmaro {

// The spring index rule's message, the same for both kinds of spring.
inline constexpr std::string_view kSpringIndexMessage =
    "ばね指数cが範囲外です。コイル外径D2、線径dを調節して下さい。";

template <class Values, class Check, class Field>
struct DesignRule
{
    Check check;
    std::string_view name; // as reported by `helmaro check`
    bool (*broken)(const Values&);
    std::string_view message;
    FieldList<Field> redWhenBroken;
    FieldList<Field> blackWhenPassed;
};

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
