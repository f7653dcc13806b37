// Disk access in a POSIX world: permissions and links kept when a file is replaced, and a disk
// that fills up half way leaving the old file byte for byte.

#include "core/sheet/FileAccess.h"
#include "support/FolderTest.h"
#include "support/HostileDisk.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace helmaro {
namespace {

namespace fs = std::filesystem;

class PosixFileAccess : public test::FolderTest
{
};

TEST_F(PosixFileAccess, ReplacesAFileKeepingItsPermissionsAndLeavesNothingElse)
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

TEST_F(PosixFileAccess, ReplacesTheFileThatALinkNames)
{
    const std::string file = write("spring.Tsp", "old");
    fs::create_symlink("spring.Tsp", path("link.Tsp"));
    EXPECT_EQ(replaceFile(path("link.Tsp"), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(path("link.Tsp")));
    EXPECT_EQ(test::contents(file), "new");
}

TEST_F(PosixFileAccess, AWriteThatRunsOutOfSpaceLeavesTheOldFileByteForByte)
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

TEST_F(PosixFileAccess, AFullFileSystemLeavesTheOldFileByteForByte)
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

} // namespace
} // namespace helmaro
