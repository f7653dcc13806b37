#pragma once

// The JSON records of a command's standard output, one a line, each ended by a line break.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace helmaro::test {

inline std::vector<nlohmann::json> records(const std::string& out)
{
    std::vector<nlohmann::json> parsed;
    std::size_t start = 0;
    for (std::size_t end = out.find('\n'); end != std::string::npos; end = out.find('\n', start)) {
        parsed.push_back(nlohmann::json::parse(out.substr(start, end - start)));
        start = end + 1;
    }
    EXPECT_EQ(start, out.size()) << "every record ends with a line break";
    return parsed;
}

} // namespace helmaro::test
