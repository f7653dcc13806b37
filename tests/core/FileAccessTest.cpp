// Disk access for spring files and drawings: reading is bounded and refuses what is not a
// regular file without blocking; replacing a file is all or nothing, also when the disk fills
// up half way, and says why it failed.

#include "core/sheet/FileAccess.h"

#include "support/HostileDisk.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace helmaro {
namespace {

namespace fs = std::filesystem;

class FileAccess : public testing::Test
{
protected:
    std::string path(const std::string& name) const { return m_folder.path(name); }
    std::string write(const std::string& name, const std::string& bytes) const
    {
        return m_folder.write(name, bytes);
    }
    std::vector<std::string> names() const { return m_folder.names(); }

    test::ScratchFolder m_folder;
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

TEST_F(FileAccess, RefusesWhatIsNotARegularFileWithoutBlocking)
{
    // A FIFO with no writer would block a plain open for ever; /dev/zero would never end.
    ASSERT_EQ(::mkfifo(path("fifo.Tsp").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", path("zero.Tsp"));
    fs::create_directory(path("folder.Tsp"));
    const struct
    {
        std::string path;
        FileProblem problem;
    } cases[] = {
        {path("fifo.Tsp"), FileProblem::NotRegular},       {path("zero.Tsp"), FileProblem::NotRegular},
        {path("folder.Tsp"), FileProblem::Directory},      {path("missing.Tsp"), FileProblem::Missing},
        {path("missing/inner.Tsp"), FileProblem::Missing},
    };
    for (const auto& c : cases) {
        const auto read = readRegularFile(c.path, 1 << 20);
        ASSERT_FALSE(read.has_value()) << c.path;
        EXPECT_EQ(read.error().problem, c.problem) << c.path;
    }
}

TEST_F(FileAccess, ReplacesAFileKeepingItsPermissionsAndLeavesNothingElse)
{
    const std::string file = write("spring.Tsp", "old");
    ::chmod(file.c_str(), 0640);
    EXPECT_EQ(replaceFile(file, "new bytes"), std::nullopt);
    EXPECT_EQ(test::contents(file), "new bytes");
    struct stat status
    {
    };
    ::stat(file.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0640u);

    EXPECT_EQ(replaceFile(path("fresh.Tsp"), "made"), std::nullopt);
    EXPECT_EQ(test::contents(path("fresh.Tsp")), "made");
    EXPECT_EQ(names(), (std::vector<std::string>{"fresh.Tsp", "spring.Tsp"}));
}

TEST_F(FileAccess, ReplacesTheFileThatALinkNames)
{
    const std::string file = write("spring.Tsp", "old");
    fs::create_symlink("spring.Tsp", path("link.Tsp"));
    EXPECT_EQ(replaceFile(path("link.Tsp"), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(path("link.Tsp")));
    EXPECT_EQ(test::contents(file), "new");
}

TEST_F(FileAccess, RefusesToReplaceWhatIsNotARegularFile)
{
    ASSERT_EQ(::mkfifo(path("fifo.pdf").c_str(), 0600), 0);
    fs::create_symlink("/dev/full", path("full.pdf"));
    fs::create_directory(path("folder.pdf"));
    const struct
    {
        std::string path;
        FileProblem problem;
    } cases[] = {
        {path("fifo.pdf"), FileProblem::NotRegular},
        {path("full.pdf"), FileProblem::NotRegular},
        {path("folder.pdf"), FileProblem::Directory},
        {path("missing/spring.pdf"), FileProblem::Missing},
    };
    for (const auto& c : cases) {
        const std::optional<FileFailure> failure = replaceFile(c.path, "bytes");
        ASSERT_TRUE(failure.has_value()) << c.path;
        EXPECT_EQ(failure->problem, c.problem) << c.path;
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"fifo.pdf", "folder.pdf", "full.pdf"}));
}

TEST_F(FileAccess, AWriteThatRunsOutOfSpaceLeavesTheOldFileByteForByte)
{
    const std::string old = "old spring\r\n";
    const std::string file = write("spring.Tsp", old);
    std::optional<FileFailure> failure;
    {
        test::FileSizeLimit limit(4096);
        failure = replaceFile(file, std::string(10 * 1024, 'x'));
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, FileProblem::NoSpace);
    EXPECT_EQ(test::contents(file), old);
    EXPECT_EQ(names(), std::vector<std::string>{"spring.Tsp"}) << "the temporary file is removed";
}

TEST_F(FileAccess, AFullFileSystemLeavesTheOldFileByteForByte)
{
    test::SmallFileSystem disk(64 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "this process may not mount a file system";
    }
    const std::string old = "old spring\r\n";
    const std::string file = disk.path("spring.Tsp");
    std::ofstream(file, std::ios::binary) << old;
    disk.fill();
    const std::optional<FileFailure> failure = replaceFile(file, std::string(300, 'x'));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, FileProblem::NoSpace);
    EXPECT_EQ(test::contents(file), old);
}

TEST(FileMessages, NameTheFileAndTheCauseWhereItHelps)
{
    const struct
    {
        FileProblem problem;
        const char* opening;
        const char* creating;
    } cases[] = {
        {FileProblem::Missing, "ﾌｧｲﾙ /x/a.Tsp は開けません", "ﾌｧｲﾙ /x/a.Tsp を作成できません"},
        {FileProblem::Denied, "ﾌｧｲﾙ /x/a.Tsp は開けません", "ﾌｧｲﾙ /x/a.Tsp を作成できません"},
        {FileProblem::NotRegular, "ﾌｧｲﾙ /x/a.Tsp は開けません（通常のファイルではありません）",
         "ﾌｧｲﾙ /x/a.Tsp を作成できません（通常のファイルではありません）"},
        {FileProblem::NoSpace, "ﾌｧｲﾙ /x/a.Tsp は開けません",
         "ﾌｧｲﾙ /x/a.Tsp を作成できません（ディスクの空き容量が不足しています）"},
        {FileProblem::TooLarge, "文字列の大きさが ﾒﾓ の制限を越えました", "ﾌｧｲﾙ /x/a.Tsp を作成できません"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cannotOpenMessage("/x/a.Tsp", {c.problem}), c.opening);
        EXPECT_EQ(cannotCreateMessage("/x/a.Tsp", {c.problem}), c.creating);
    }
}

} // namespace
} // namespace helmaro
