// The maker's extras beside a spring file: written and read back as they were (line breaks,
// backslashes and a later version's keys included), named after the spring, and a damaged,
// unreadable or read-only companion never losing what it holds.

#include "core/sheet/CompanionFile.h"

#include "support/FolderTest.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace helmaro {
namespace {

class CompanionFile : public test::FolderTest
{
protected:
    MakerExtras full() const
    {
        return {.designation = "SUS304-WPB",
                .direction = CoilingDirection::Left,
                .surface = "不動態化処理",
                .remarks = "全数検査\n荷重は 2 回目の測定値 \\ 参考",
                .others = {}};
    }
};

TEST_F(CompanionFile, WhatIsWrittenIsReadBack)
{
    const std::string spring = path("ばね.Csp");
    ASSERT_EQ(writeCompanion(spring, full()), std::nullopt);
    EXPECT_EQ(names(), (std::vector<std::string>{"ばね.Csp.maker"}))
        << "named after its spring, nothing else";
    // Read as the program reads it: a name beyond ASCII is a UTF-16 name on Windows.
    const auto written = readRegularFile(path("ばね.Csp.maker"), kLargestCompanionFile);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written.value(),
              "helmaro-maker 1\ndesignation=SUS304-WPB\ndirection=left\nsurface=不動態化処理\n"
              "remarks=全数検査\\n荷重は 2 回目の測定値 \\\\ 参考\n");
    const Companion read = readCompanion(spring);
    EXPECT_EQ(read.state, CompanionState::Read);
    EXPECT_EQ(read.extras, full());

    // Keys of a later version survive this one's save; CR LF lines read as well.
    write("later.Tsp.maker", "helmaro-maker 1\r\ndesignation=SWP-B\r\nhardness=HV 500\\n以上\r\n");
    Companion later = readCompanion(path("later.Tsp"));
    ASSERT_EQ(later.state, CompanionState::Read);
    EXPECT_EQ(later.extras.designation, "SWP-B");
    later.extras.surface = "防錆油";
    ASSERT_EQ(writeCompanion(path("later.Tsp"), later.extras), std::nullopt);
    EXPECT_EQ(test::contents(path("later.Tsp.maker")),
              "helmaro-maker 1\ndesignation=SWP-B\nsurface=防錆油\nhardness=HV 500\\n以上\n");
}

TEST_F(CompanionFile, NoExtrasNoFile)
{
    EXPECT_EQ(readCompanion(path("none.Tsp")).state, CompanionState::Missing);
    ASSERT_EQ(writeCompanion(path("none.Tsp"), {}), std::nullopt);
    EXPECT_TRUE(names().empty());
    // Extras cleared on a spring that had some: the file says so.
    ASSERT_EQ(writeCompanion(path("had.Tsp"), full()), std::nullopt);
    ASSERT_EQ(writeCompanion(path("had.Tsp"), {}), std::nullopt);
    EXPECT_EQ(readCompanion(path("had.Tsp")).extras, MakerExtras());
}

TEST_F(CompanionFile, ADamagedCompanionIsNotUsedAndIsKeptAsideBeforeItIsReplaced)
{
    const struct
    {
        const char* bytes;
        std::size_t line;
    } cases[] = {
        {"", 1},
        {"designation=SWP-B\n", 1},                             // no first line
        {"helmaro-maker 2\ndesignation=SWP-B\n", 1},            // another version
        {"helmaro-maker 1\ndesignation SWP-B\n", 2},            // no "="
        {"helmaro-maker 1\n=SWP-B\n", 2},                       // no key
        {"helmaro-maker 1\ndesignation=A\ndesignation=B\n", 3}, // a key twice
        {"helmaro-maker 1\ndirection=clockwise\n", 2},          // no such direction
        {"helmaro-maker 1\ndirection=\n", 2},                   // an empty direction
        {"helmaro-maker 1\nremarks=end\\\n", 2},                // a lone backslash
        {"helmaro-maker 1\nremarks=a\\tb\n", 2},                // an unknown escape
        {"helmaro-maker 1\nsurface=\x82\xa0\n", 1},             // code page 932, not UTF-8
    };
    for (const auto& c : cases) {
        write("d.Csp.maker", c.bytes);
        const Companion read = readCompanion(path("d.Csp"));
        EXPECT_EQ(read.state, CompanionState::Damaged) << c.bytes;
        EXPECT_EQ(read.damagedLine, c.line) << c.bytes;
        EXPECT_EQ(read.extras, MakerExtras()) << c.bytes;
    }
    write("big.Csp.maker", "helmaro-maker 1\nremarks=" + std::string(kLargestCompanionFile, 'x') + "\n");
    EXPECT_EQ(readCompanion(path("big.Csp")).state, CompanionState::Damaged);

    const std::string damaged = "helmaro-maker 1\ndesignation SWP-B 手で書いた行\n";
    write("d.Csp.maker", damaged);
    ASSERT_EQ(writeCompanion(path("d.Csp"), full()), std::nullopt);
    EXPECT_EQ(test::contents(path("d.Csp.maker.damaged")), damaged);
    EXPECT_EQ(readCompanion(path("d.Csp")).extras, full());
    // Damaged again: the copy kept before stays.
    write("d.Csp.maker", "broken again");
    ASSERT_EQ(writeCompanion(path("d.Csp"), full()), std::nullopt);
    EXPECT_EQ(test::contents(path("d.Csp.maker.damaged")), damaged);
    EXPECT_EQ(test::contents(path("d.Csp.maker.damaged-2")), "broken again");
}

#ifndef _WIN32
TEST_F(CompanionFile, AReadOnlyCompanionStaysAsItIs)
{
    ASSERT_EQ(writeCompanion(path("ro.Tsp"), full()), std::nullopt);
    const std::string before = test::contents(path("ro.Tsp.maker"));
    ::chmod(path("ro.Tsp.maker").c_str(), 0444);
    MakerExtras changed = full();
    changed.remarks = "変更";
    const std::optional<CompanionFailure> failure = writeCompanion(path("ro.Tsp"), changed);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, path("ro.Tsp.maker"));
    EXPECT_EQ(failure->failure.problem, FileProblem::ReadOnly);
    EXPECT_EQ(test::contents(path("ro.Tsp.maker")), before);
    EXPECT_EQ(readCompanion(path("ro.Tsp")).extras, full()) << "read-only is still readable";
}
#endif

// A folder where the companion would be: unreadable, named, and not replaced.
TEST_F(CompanionFile, SomethingThatIsNoFileIsNotReplaced)
{
    std::filesystem::create_directory(path("f.Tsp.maker"));
    const Companion read = readCompanion(path("f.Tsp"));
    EXPECT_EQ(read.state, CompanionState::Unreadable);
    EXPECT_EQ(read.failure.problem, FileProblem::Directory);
    EXPECT_TRUE(writeCompanion(path("f.Tsp"), full()).has_value());
    EXPECT_TRUE(std::filesystem::is_directory(path("f.Tsp.maker")));
}

} // namespace
} // namespace helmaro
