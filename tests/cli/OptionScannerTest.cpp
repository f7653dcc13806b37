// The one option scanner of the commands: values joined or following, a value that is itself
// an option, "--" and "-", unknown options, help wherever it stands, and which value wins.

#include "cli/OptionScanner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace helmaro {
namespace {

constexpr OptionSpec kOptions[] = {
    {"--json"},
    {"--quiet", "-q"},
    {"--kind", {}, true},
    {"-o", {}, true, "-o needs a file"},
};

struct Scan
{
    std::vector<std::string> args;
    std::vector<std::string> operands; // when it scans
    std::string kind;                  // the value of --kind, when given
    std::string error;                 // when it does not
};

TEST(OptionScanner, SplitsOptionsValuesAndOperandsAlike)
{
    const Scan cases[] = {
        {{"--kind", "tension", "a.Tsp"}, {"a.Tsp"}, "tension", ""},
        {{"--kind=compression", "a.Tsp", "b.Csp"}, {"a.Tsp", "b.Csp"}, "compression", ""},
        {{"--kind=tension", "--kind", "compression"}, {}, "compression", ""}, // the later one wins
        {{"-", "--", "-odd.Tsp", "--json"}, {"-", "-odd.Tsp", "--json"}, "", ""},
        {{"--kind", "-", "x"}, {"x"}, "-", ""}, // "-" is a value like any word
        {{"--kind"}, {}, "", "--kind の値がありません"},
        {{"--kind", "--json"}, {}, "", "--kind の値がありません"}, // an option is no value
        {{"-o"}, {}, "", "-o needs a file"},
        {{"--bogus"}, {}, "", "不明なオプションです: --bogus"},
        {{"--json=yes"}, {}, "", "不明なオプションです: --json=yes"}, // a flag takes no value
    };
    for (const Scan& c : cases) {
        const auto scanned = scanArguments(c.args, kOptions);
        const std::string shown = testing::PrintToString(c.args);
        if (!c.error.empty()) {
            ASSERT_FALSE(scanned.has_value()) << shown;
            EXPECT_EQ(scanned.error(), c.error) << shown;
            continue;
        }
        ASSERT_TRUE(scanned.has_value()) << shown << ": " << scanned.error();
        EXPECT_EQ(scanned.value().operands, c.operands) << shown;
        EXPECT_EQ(scanned.value().value("--kind").value_or(""), c.kind) << shown;
    }
}

TEST(OptionScanner, HelpWinsWhereverItStandsAndShortNamesCount)
{
    const auto help = scanArguments(std::vector<std::string>{"a.Tsp", "-h", "--bogus"}, kOptions);
    ASSERT_TRUE(help.has_value());
    EXPECT_TRUE(help.value().help);

    const auto quiet = scanArguments(std::vector<std::string>{"-q", "a.Tsp"}, kOptions);
    ASSERT_TRUE(quiet.has_value());
    EXPECT_TRUE(quiet.value().has("--quiet"));
    EXPECT_FALSE(quiet.value().has("--json"));
}

} // namespace
} // namespace helmaro
