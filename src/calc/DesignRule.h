#pragma once

// A design rule as data: when it is broken, the message the window shows, the fields that
// turn red when it is broken and those that turn black when it passes. Rules run in table
// order and the first broken one ends the checks.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

namespace helmaro {

// Up to three window field names, held in place so that rule tables can be constexpr.
class FieldList
{
public:
    constexpr FieldList(std::initializer_list<std::string_view> names)
    {
        for (std::string_view name : names) {
            m_names[m_size++] = name;
        }
    }
    constexpr const std::string_view* begin() const { return m_names.data(); }
    constexpr const std::string_view* end() const { return m_names.data() + m_size; }
    constexpr std::size_t size() const { return m_size; }
    constexpr bool empty() const { return m_size == 0; }

private:
    std::array<std::string_view, 3> m_names{};
    std::size_t m_size = 0;
};

template <class Values, class Check>
struct DesignRule
{
    Check check;
    std::string_view name; // as reported by `helmaro check`
    bool (*broken)(const Values&);
    std::string_view message;
    FieldList redWhenBroken;
    FieldList blackWhenPassed;
};

template <class Values, class Check>
Check firstBrokenRule(std::span<const DesignRule<Values, Check>> rules, const Values& values, Check passed)
{
    for (const auto& rule : rules) {
        if (rule.broken(values)) {
            return rule.check;
        }
    }
    return passed;
}

} // namespace helmaro
