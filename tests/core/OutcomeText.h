#pragma once

// Writes the display texts of an outcome as "key=text key=text ..." so that a table can hold
// a whole recomputation on one line, and matches such a line against an expectation in which
// "..." stands for any number of results.

#include "core/calc/Quantity.h"

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace helmaro::test {

template <class Result, std::size_t N>
std::string textsOf(const std::vector<ResultText<Result>>& texts, const std::array<Quantity, N>& table)
{
    std::string line;
    for (const auto& reached : texts) {
        if (!line.empty()) {
            line += ' ';
        }
        line += std::string(table[static_cast<std::size_t>(reached.result)].key) + '=' + reached.text;
    }
    return line;
}

inline std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

// Whether `actual` is `expected`, where each "..." in `expected` matches any run of words.
inline bool matchesTexts(const std::string& expected, const std::string& actual)
{
    const std::vector<std::string> want = words(expected);
    const std::vector<std::string> got = words(actual);
    // Classic wildcard matching over words.
    std::vector<std::vector<bool>> match(want.size() + 1, std::vector<bool>(got.size() + 1, false));
    match[0][0] = true;
    for (std::size_t i = 1; i <= want.size(); ++i) {
        const bool any = want[i - 1] == "...";
        match[i][0] = any && match[i - 1][0];
        for (std::size_t j = 1; j <= got.size(); ++j) {
            match[i][j] = any ? (match[i - 1][j] || match[i][j - 1])
                              : (match[i - 1][j - 1] && want[i - 1] == got[j - 1]);
        }
    }
    return match[want.size()][got.size()];
}

} // namespace helmaro::test
