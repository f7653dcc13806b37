// Disk access for spring files and drawings, the same on every system: reading is bounded and
// refuses what is not a regular file; replacing a file is all or nothing and leaves nothing
// behind; a name in any script opens; the messages say why.

#include "core/sheet/FileAccess.h"

#include "support/FolderTest.h"

#include <filesystem>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace helmaro {
namespace {

namespace fs = std::filesystem;

class FileAccess : public test::FolderTest
{
};

TEST_F(FileAccess, ReadsAFileUpToItsLimitAndNoFurther)
{
    const std::string exact = write("exact.Tsp", std::string(1000, 'x'));
    const auto whole = readRegularFile(exact, 1000);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole.value(), std::string(1000, 'x'));

    const auto over = readRegularFile(write("over.Tsp", std::string(1001, 'x')), 1000);
    ASSERT_FALSE(over.has_value());
    EXPECT_EQ(over.error().problem, FileProblem::TooLarge);

    const auto empty = readRegularFile(write("empty.Tsp", ""), 1000);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty.value(), "");
}

// A device that never ends, and one that takes anything.
#ifdef _WIN32
const std::string kEndlessDevice = "NUL";
const std::string kBottomlessDevice = "NUL";
#else
const std::string kEndlessDevice = "/dev/zero";
const std::string kBottomlessDevice = "/dev/null";
#endif

struct NoFile
{
    std::string path;
    FileProblem problem;
};

TEST_F(FileAccess, RefusesWhatIsNotAFileWithoutBlocking)
{
    fs::create_directory(path("folder.Tsp"));
    std::vector<NoFile> cases{
        {kEndlessDevice, FileProblem::NotRegular},
        {path("folder.Tsp"), FileProblem::Directory},
        {path("missing.Tsp"), FileProblem::Missing},
        {path("missing/inner.Tsp"), FileProblem::Missing},
    };
#ifndef _WIN32
    // A FIFO with no writer would block a plain open for ever; a link to a device is the device.
    ASSERT_EQ(::mkfifo(path("fifo.Tsp").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", path("zero.Tsp"));
    cases.insert(cases.end(),
                 {{path("fifo.Tsp"), FileProblem::NotRegular}, {path("zero.Tsp"), FileProblem::NotRegular}});
#endif
    for (const auto& c : cases) {
        const auto read = readRegularFile(c.path, 1 << 20);
        ASSERT_FALSE(read.has_value()) << c.path;
        EXPECT_EQ(read.error().problem, c.problem) << c.path;
    }
    EXPECT_TRUE(isDirectory(path("folder.Tsp")));
    EXPECT_FALSE(isDirectory(path("missing.Tsp")));
}

TEST_F(FileAccess, ReplacesAFileAndLeavesNothingElse)
{
    const std::string file = write("spring.Tsp", "old");
    EXPECT_EQ(replaceFile(file, "new bytes"), std::nullopt);
    EXPECT_EQ(test::contents(file), "new bytes");
    EXPECT_EQ(replaceFile(path("fresh.Tsp"), "made"), std::nullopt);
    EXPECT_EQ(test::contents(path("fresh.Tsp")), "made");
    EXPECT_EQ(names(), (std::vector<std::string>{"fresh.Tsp", "spring.Tsp"}));
}

TEST_F(FileAccess, RefusesToReplaceWhatIsNotAFile)
{
    fs::create_directory(path("folder.pdf"));
    std::vector<NoFile> cases{
        {kBottomlessDevice, FileProblem::NotRegular},
        {path("folder.pdf"), FileProblem::Directory},
        {path("missing/spring.pdf"), FileProblem::Missing},
    };
    std::vector<std::string> left{"folder.pdf"};
#ifndef _WIN32
    ASSERT_EQ(::mkfifo(path("fifo.pdf").c_str(), 0600), 0);
    fs::create_symlink("/dev/full", path("full.pdf"));
    cases.insert(cases.end(),
                 {{path("fifo.pdf"), FileProblem::NotRegular}, {path("full.pdf"), FileProblem::NotRegular}});
    left = {"fifo.pdf", "folder.pdf", "full.pdf"};
#endif
    for (const auto& c : cases) {
        const std::optional<FileFailure> failure = replaceFile(c.path, "bytes");
        ASSERT_TRUE(failure.has_value()) << c.path;
        EXPECT_EQ(failure->problem, c.problem) << c.path;
    }
    EXPECT_EQ(names(), left) << "nothing replaced, nothing left behind";
}

// Names as the user gives them, in UTF-8: on Windows they must not pass through the ANSI code
// page, which holds neither the circled digit nor the emoji.
TEST_F(FileAccess, ANameInAnyScriptOpensAndIsWrittenUnderThatName)
{
    const std::string name = "ばね①\xF0\x9F\x94\xA9.Tsp";
    EXPECT_EQ(replaceFile(path(name), "bytes"), std::nullopt);
    EXPECT_EQ(names(), std::vector<std::string>{name});
    const auto read = readRegularFile(path(name), 100);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read.value(), "bytes");
    EXPECT_EQ(replaceFile(path(name), "again"), std::nullopt);
    EXPECT_EQ(readRegularFile(path(name), 100).value(), "again");
}

TEST(FileMessages, NameTheFileAndTheCauseWhereItHelps)
{
    const struct
    {
        FileProblem problem;
        const char* opening;  // as the windows say it
        const char* creating; // as the windows say it
        const char* cause;    // what the commands add to "を作成できません"
    } cases[] = {
        {FileProblem::Missing, "ﾌｧｲﾙ /x/a.Tsp は開けません", "ﾌｧｲﾙ /x/a.Tsp を作成できません",
         "（フォルダが見つかりません）"},
        {FileProblem::Denied, "ﾌｧｲﾙ /x/a.Tsp は開けません", "ﾌｧｲﾙ /x/a.Tsp を作成できません",
         "（アクセスが許可されていません）"},
        {FileProblem::NotRegular, "ﾌｧｲﾙ /x/a.Tsp は開けません（通常のファイルではありません）",
         "ﾌｧｲﾙ /x/a.Tsp を作成できません（通常のファイルではありません）",
         "（通常のファイルではありません）"},
        {FileProblem::NoSpace, "ﾌｧｲﾙ /x/a.Tsp は開けません",
         "ﾌｧｲﾙ /x/a.Tsp を作成できません（ディスクの空き容量が不足しています）",
         "（ディスクの空き容量が不足しています）"},
        {FileProblem::TooLarge, "文字列の大きさが ﾒﾓ の制限を越えました", "ﾌｧｲﾙ /x/a.Tsp を作成できません",
         "（文字列の大きさが ﾒﾓ の制限を越えました）"},
        {FileProblem::ReadOnly, "ﾌｧｲﾙ /x/a.Tsp は開けません",
         "ﾌｧｲﾙ /x/a.Tsp を作成できません（読み取り専用です）", "（読み取り専用です）"},
        {FileProblem::ReadOnlyFileSystem, "ﾌｧｲﾙ /x/a.Tsp は開けません", "ﾌｧｲﾙ /x/a.Tsp を作成できません",
         "（読み取り専用のファイルシステムです）"},
        {FileProblem::LinkLoop, "ﾌｧｲﾙ /x/a.Tsp は開けません", "ﾌｧｲﾙ /x/a.Tsp を作成できません",
         "（シンボリックリンクが循環しています）"},
        {FileProblem::NameTooLong, "ﾌｧｲﾙ /x/a.Tsp は開けません", "ﾌｧｲﾙ /x/a.Tsp を作成できません",
         "（ファイル名が長すぎます）"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cannotOpenMessage("/x/a.Tsp", {c.problem}), c.opening);
        EXPECT_EQ(cannotCreateMessage("/x/a.Tsp", {c.problem}), c.creating);
        EXPECT_EQ(cannotCreateMessage("/x/a.Tsp", {c.problem}, Detail::EveryCause),
                  std::string("ﾌｧｲﾙ /x/a.Tsp を作成できません") + c.cause);
    }
}

} // namespace
} // namespace helmaro
