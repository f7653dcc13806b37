// Disk access in a POSIX world: permissions and links kept when a file is replaced, and a disk
// that fills up half way leaving the old file byte for byte.

#include "core/sheet/FileAccess.h"
#include "support/AnotherUser.h"
#include "support/FolderTest.h"
#include "support/HostileDisk.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace helmaro {
namespace {

namespace fs = std::filesystem;

// Adds nothing to the base fixture: it only gives these tests their own suite name, while `write`,
// `path` and `names` come from `FolderTest`.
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
    // `st_mode` also carries the file type, so the mask leaves the nine permission bits to
    // compare. 0640 has to survive the replacement, whatever mode a newly created file would get.
    EXPECT_EQ(status.st_mode & 0777, 0640u);

    // With no old file to replace, the same call creates one. The exact list of names below then
    // shows that neither call left a temporary file.
    EXPECT_EQ(replaceFile(path("fresh.Tsp"), "made"), std::nullopt);
    EXPECT_EQ(test::contents(path("fresh.Tsp")), "made");
    EXPECT_EQ(names(), (std::vector<std::string>{"fresh.Tsp", "spring.Tsp"}));
}

TEST_F(PosixFileAccess, ReplacesTheFileThatALinkNames)
{
    const std::string file = write("spring.Tsp", "old");
    // The link's target is relative, so it is resolved against the folder that holds the link, not
    // the working directory of the test.
    fs::create_symlink("spring.Tsp", path("link.Tsp"));
    EXPECT_EQ(replaceFile(path("link.Tsp"), "new"), std::nullopt);
    // Renaming a new file onto the link's own path would turn the link into a regular file and
    // leave the target old. This check and the next one catch both halves of that.
    EXPECT_TRUE(fs::is_symlink(path("link.Tsp")));
    EXPECT_EQ(test::contents(file), "new");
}

TEST_F(PosixFileAccess, AWriteThatRunsOutOfSpaceLeavesTheOldFileByteForByte)
{
    const std::string old = "old spring\r\n";
    const std::string file = write("spring.Tsp", old);
    std::optional<FileFailure> failure;
    {
        // 10 * 1024 is 10240 bytes against a limit of 4096, so the write fails part way, not at
        // its start. The braces keep the limit away from the checks that follow.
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
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // `fill` takes the remaining space.
    std::ofstream(file, std::ios::binary) << old;
    disk.fill();
    const std::optional<FileFailure> failure = replaceFile(file, std::string(300, 'x'));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, FileProblem::NoSpace);
    EXPECT_EQ(test::contents(file), old);
}

// Follows links, so a link gives the mode of its target. The mask 07777 keeps the set-user-ID,
// set-group-ID and sticky bits besides the nine permission bits.
mode_t modeOf(const std::string& file)
{
    struct stat status
    {
    };
    ::stat(file.c_str(), &status);
    return status.st_mode & 07777;
}

// The shell refuses to write a file its owner made read-only, and so does the desktop the
// program came from; for root too, who could.
TEST_F(PosixFileAccess, AFileItsOwnerMadeReadOnlyStaysAsItIs)
{
    const std::string file = write("spring.Tsp", "old");
    ::chmod(file.c_str(), 0444);
    fs::create_symlink("spring.Tsp", path("link.Tsp"));
    for (const std::string& name : {file, path("link.Tsp")}) {
        // A rename asks for write permission on the folder, not on the file, and root passes the
        // permission bits anyway. The refusal therefore has to come from looking at the file's
        // mode, also when the name given is a link.
        const std::optional<FileFailure> failure = replaceFile(name, "new");
        ASSERT_TRUE(failure.has_value()) << name;
        EXPECT_EQ(failure->problem, FileProblem::ReadOnly) << name;
    }
    EXPECT_EQ(test::contents(file), "old");
    EXPECT_EQ(modeOf(file), 0444u);
    EXPECT_EQ(names(), (std::vector<std::string>{"link.Tsp", "spring.Tsp"}));
}

// A folder that refuses a temporary file does not stop the save of a file that may be written:
// it is written in place, and a write that fails half way puts the old bytes back.
TEST_F(PosixFileAccess, AWritableFileInAFolderThatRefusesNewFilesIsWrittenInPlace)
{
    fs::permissions(path("."), fs::perms(0755));
    fs::create_directory(path("locked"));
    const std::string file = write("locked/spring.Tsp", "the old spring\r\n");
    // The other user owns the file and may write it through 0640, but gets no write permission on
    // the folder, which becomes 0555 and stays with the test's own user.
    ASSERT_EQ(::chown(file.c_str(), test::AnotherUser::uid(), test::AnotherUser::gid()), 0);
    ::chmod(file.c_str(), 0640);
    ::chmod(path("locked").c_str(), 0555);
    // Results are collected here and judged after the block, once the folder's mode has been
    // changed back.
    std::vector<std::optional<FileFailure>> failures;
    {
        test::AnotherUser user;
        if (!user.binds()) {
            GTEST_SKIP() << "this process cannot act as another user";
        }
        // The file goes from 16 bytes to 29 and then to 7. Written in place without a cut, the
        // second save would leave 22 old bytes behind the new ones.
        failures.push_back(replaceFile(file, "a longer spring than before\r\n"));
        failures.push_back(replaceFile(file, "short\r\n"));
        {
            test::FileSizeLimit limit(4096);
            failures.push_back(replaceFile(file, std::string(10 * 1024, 'x')));
        }
        // No file exists under this name, so there is nothing to write in place and the folder's
        // refusal is final.
        failures.push_back(replaceFile(path("locked/new.Tsp"), "new"));
    }
    ::chmod(path("locked").c_str(), 0755);
    EXPECT_EQ(failures[0], std::nullopt);
    EXPECT_EQ(failures[1], std::nullopt) << "a shorter file is cut to its length";
    ASSERT_TRUE(failures[2].has_value());
    EXPECT_EQ(failures[2]->problem, FileProblem::NoSpace);
    ASSERT_TRUE(failures[3].has_value()) << "no new file where the folder refuses one";
    EXPECT_EQ(failures[3]->problem, FileProblem::Denied);
    EXPECT_EQ(test::contents(file), "short\r\n") << "the old bytes are back after the failed write";
    EXPECT_EQ(modeOf(file), 0640u);
    // A directory iterator skips the dot entries, so the single entry counted is `spring.Tsp`
    // itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(path("locked")), fs::directory_iterator()), 1)
        << "no temporary file is left";
}

// Editors and the shell follow a link that names no file yet and create that file; so does
// saving, and the link stays a link.
TEST_F(PosixFileAccess, ALinkToAFileNotYetMadeGetsThatFile)
{
    fs::create_directory(path("sub"));
    // `..` counts from `sub`, where this link lies: `chain.Tsp` leads to `sub/link.Tsp`, and that
    // to `spring.Tsp` in the test's folder. Resolving it from the folder of `chain.Tsp` would end
    // one level too high.
    fs::create_symlink("../spring.Tsp", path("sub/link.Tsp"));
    fs::create_symlink("sub/link.Tsp", path("chain.Tsp"));
    EXPECT_EQ(replaceFile(path("chain.Tsp"), "made"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(path("chain.Tsp")));
    EXPECT_TRUE(fs::is_symlink(path("sub/link.Tsp")));
    EXPECT_EQ(test::contents(path("spring.Tsp")), "made");
    EXPECT_EQ(names(), (std::vector<std::string>{"chain.Tsp", "spring.Tsp", "sub"}));
}

// Every way of not being able to create a file has its cause.
TEST_F(PosixFileAccess, EachReasonNotToCreateAFileIsNamed)
{
    fs::create_symlink("loop-b", path("loop-a"));
    fs::create_symlink("loop-a", path("loop-b"));
    // Unlike a link whose target can simply be created, this one points into a folder that does
    // not exist, so the save has to fail.
    fs::create_symlink("nowhere/spring.Tsp", path("lost.Tsp"));
    fs::permissions(path("."), fs::perms(0755));
    fs::create_directory(path("locked"));
    ::chmod(path("locked").c_str(), 0555);
    // The long name has 300 + 4 = 304 bytes, above the 255 that common file systems allow for one
    // name.
    const struct
    {
        std::string path;
        FileProblem problem;
    } cases[] = {
        {path("no/such/folder/spring.Tsp"), FileProblem::Missing},
        {path("lost.Tsp"), FileProblem::Missing},
        {path("loop-a"), FileProblem::LinkLoop},
        {path(std::string(300, 'n') + ".Tsp"), FileProblem::NameTooLong},
    };
    for (const auto& c : cases) {
        const std::optional<FileFailure> failure = replaceFile(c.path, "bytes");
        ASSERT_TRUE(failure.has_value()) << c.path;
        EXPECT_EQ(failure->problem, c.problem) << c.path;
    }
    std::optional<FileFailure> denied;
    {
        test::AnotherUser user;
        denied = replaceFile(path("locked/spring.Tsp"), "bytes");
    }
    ASSERT_TRUE(denied.has_value());
    EXPECT_EQ(denied->problem, FileProblem::Denied);
    ::chmod(path("locked").c_str(), 0755);

    // Comes last because a skip ends the test at once, and the causes above need no mount to be
    // checked.
    test::SmallFileSystem disk(64 * 1024);
    if (!disk.mounted() || !disk.makeReadOnly()) {
        GTEST_SKIP() << "this process may not mount a file system";
    }
    const std::optional<FileFailure> readOnly = replaceFile(disk.path("spring.Tsp"), "bytes");
    ASSERT_TRUE(readOnly.has_value());
    // Distinct from `ReadOnly`, which stands for the mode of a single file: here the whole mount
    // refuses writes.
    EXPECT_EQ(readOnly->problem, FileProblem::ReadOnlyFileSystem);
}

} // namespace
} // namespace helmaro
