// The headless commands in a hostile world, through the real program: a full disk, a device or
// a FIFO where a file was meant, a file far too large, names that are not UTF-8, and a
// standard output that cannot be written. Nothing is lost, nothing hangs, and no failure is
// reported as success.

#include "RunProgram.h"
#include "support/HostileDisk.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace helmaro {
namespace {

namespace fs = std::filesystem;
using test::runHelmaro;

// The examples are read in place; tests that need links to a spring file, or another name for it,
// copy it into the scratch folder first.
const std::string kData = HELMARO_TEST_DATA;

// GoogleTest builds a new fixture for each test, so the tests share no folder. names() is compared
// with whole lists, so a file left behind fails a test just as a missing one does.
class HostileWorld : public testing::Test
{
protected:
    std::string path(const std::string& name) const { return m_folder.path(name); }
    std::vector<std::string> names() const { return m_folder.names(); }

    test::ScratchFolder m_folder;
};

#ifdef HELMARO_WITH_GUI
// The second run prints a different spring to the same name, so bytes equal to the first drawing
// can only mean that the old file stayed.
TEST_F(HostileWorld, PrintOnAFullDiskKeepsTheOldDrawing)
{
    const std::string pdf = path("spring.pdf");
    ASSERT_EQ(runHelmaro({"print", kData + "/example.Tsp", "-o", pdf}).status, 0);
    const std::string good = test::contents(pdf);
    // A PDF closes with this marker, so the copy kept for comparison is not itself cut short.
    ASSERT_NE(good.find("%%EOF"), std::string::npos);

    // The size limit plays the full disk without needing a mount. It only works while the drawing
    // is larger than 4096 bytes; a smaller one would fit and the run would end with 0.
    test::RunOptions fourKilobytes;
    fourKilobytes.fileSizeLimit = 4096;
    const test::Finished run = runHelmaro({"print", kData + "/example.Csp", "-o", pdf}, fourKilobytes);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("helmaro print: ﾌｧｲﾙ " + pdf +
                           " を作成できません（ディスクの空き容量が不足しています）.\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(test::contents(pdf), good);
    EXPECT_EQ(names(), std::vector<std::string>{"spring.pdf"}) << "no temporary file is left";
}

// The same promise on a disk that is really full. The order matters: the first drawing needs room,
// so the disk is filled only after it is written and its bytes are kept.
TEST_F(HostileWorld, PrintOnAFullFileSystemKeepsTheOldDrawing)
{
    test::SmallFileSystem disk(1024 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "this process may not mount a file system";
    }
    const std::string pdf = disk.path("spring.pdf");
    ASSERT_EQ(runHelmaro({"print", kData + "/example.Tsp", "-o", pdf}).status, 0);
    const std::string good = test::contents(pdf);
    disk.fill();
    const test::Finished run = runHelmaro({"print", kData + "/example.Csp", "-o", pdf});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("ディスクの空き容量が不足しています"), std::string::npos) << run.err;
    EXPECT_EQ(test::contents(pdf), good);
}

// However the output names the input (the same name, a link to it, another hard link), the
// spring file is not written over.
TEST_F(HostileWorld, PrintNeverWritesOverItsOwnInput)
{
    const std::string spring = path("self.Tsp");
    fs::copy_file(kData + "/example.Tsp", spring);
    const std::string bytes = test::contents(spring);
    // A relative target is resolved from the link's own folder, so this points to the copy beside
    // it.
    fs::create_symlink("self.Tsp", path("link.Tsp"));
    fs::create_hard_link(spring, path("hard.Tsp"));
    // The folder must exist, or "sub/../self.Tsp" would not resolve to the spring file at all.
    fs::create_directory(path("sub"));
    // Comparing the names as text would catch only the first of these four; the other three differ
    // as text and still reach the same file.
    for (const std::string& output : {spring, path("link.Tsp"), path("hard.Tsp"), path("sub/../self.Tsp")}) {
        const test::Finished run = runHelmaro({"print", spring, "-o", output});
        EXPECT_EQ(run.status, 2) << output;
        // The message repeats the output as it was typed, not the file it resolves to.
        EXPECT_EQ(run.err,
                  "helmaro print: 出力先 " + output + " は入力のばねデータファイルと同じファイルです.\n")
            << output;
        EXPECT_EQ(test::contents(spring), bytes) << output;
    }
    // And the other way round: the input named through a link.
    EXPECT_EQ(runHelmaro({"print", path("link.Tsp"), "-o", spring}).status, 2);
    EXPECT_EQ(test::contents(spring), bytes);
    EXPECT_EQ(names(), (std::vector<std::string>{"hard.Tsp", "link.Tsp", "self.Tsp", "sub"}));
}

// Read through standard input, the spring file is not written over either: by its name, a link
// to it or another hard link, for print and report alike.
TEST_F(HostileWorld, ADocumentNeverGoesOverTheFileBehindStandardInput)
{
    const std::string spring = path("x.Csp");
    fs::copy_file(kData + "/example.Csp", spring);
    const std::string bytes = test::contents(spring);
    fs::create_symlink("x.Csp", path("link.Csp"));
    fs::create_hard_link(spring, path("hard.Csp"));
    for (const char* command : {"print", "report"}) {
        for (const std::string& output : {spring, path("link.Csp"), path("hard.Csp")}) {
            // With "-" no argument names the input, so the clash can only be found from the open
            // standard input itself. --kind is given because "-" has no extension to tell the
            // spring's kind.
            const test::Finished run =
                runHelmaro({command, "--kind", "compression", "-", "-o", output}, {.stdinFile = spring});
            EXPECT_EQ(run.status, 2) << command << " " << output;
            EXPECT_EQ(run.err, "helmaro " + std::string(command) + ": 出力先 " + output +
                                   " は入力のばねデータファイルと同じファイルです.\n")
                << command;
            EXPECT_EQ(test::contents(spring), bytes) << command << " " << output;
        }
    }
    // Another file behind standard input: the document is written.
    const test::Finished other =
        runHelmaro({"report", "--kind", "compression", "-", "-o", path("r.pdf")}, {.stdinFile = spring});
    // The input is the one refused six times above, so those refusals came from the output's name
    // and not from reading standard input.
    EXPECT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(test::contents(path("r.pdf")).substr(0, 5), "%PDF-");
}

// Replacing a file by a rename needs write permission on its folder, not on the file, so mode 0444
// alone would not protect the drawing from that. The run must refuse by itself.
TEST_F(HostileWorld, PrintKeepsADrawingItsOwnerMadeReadOnly)
{
    const std::string pdf = path("spring.pdf");
    ASSERT_EQ(runHelmaro({"print", kData + "/example.Tsp", "-o", pdf}).status, 0);
    const std::string good = test::contents(pdf);
    ::chmod(pdf.c_str(), 0444);
    const test::Finished run = runHelmaro({"print", kData + "/example.Csp", "-o", pdf});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "helmaro print: ﾌｧｲﾙ " + pdf + " を作成できません（読み取り専用です）.\n");
    EXPECT_EQ(test::contents(pdf), good);
    // Zeroed first, so if stat failed the mode would be 0 and the comparison below would fail.
    struct stat status
    {
    };
    ::stat(pdf.c_str(), &status);
    // The mask drops the file type bits of st_mode and leaves the permission bits, which must
    // still be 0444.
    EXPECT_EQ(status.st_mode & 07777, 0444u);
}

TEST_F(HostileWorld, PrintThroughALinkToAFileNotYetMadeMakesThatFile)
{
    fs::create_symlink("drawing.pdf", path("link.pdf"));
    const test::Finished run = runHelmaro({"print", kData + "/example.Tsp", "-o", path("link.pdf")});
    EXPECT_EQ(run.status, 0) << run.err;
    // A run that put a new file in the link's place would leave a regular file here.
    EXPECT_TRUE(fs::is_symlink(path("link.pdf")));
    EXPECT_EQ(test::contents(path("drawing.pdf")).substr(0, 5), "%PDF-");
}

TEST_F(HostileWorld, PrintSaysWhyItCannotCreateTheDrawing)
{
    // Each link points to the other, so resolving either one never reaches a file.
    fs::create_symlink("loop-b.pdf", path("loop-a.pdf"));
    fs::create_symlink("loop-a.pdf", path("loop-b.pdf"));
    fs::permissions(path("."), fs::perms(0755));
    // The input beside the outputs, where the unprivileged run may read it (a clone may lie in
    // a private folder).
    const std::string spring = path("spring.Tsp");
    fs::copy_file(kData + "/example.Tsp", spring);
    // Mode 0555 below takes away the right to create files here. Root is not bound by such bits,
    // which is why this case alone runs unprivileged.
    fs::create_directory(path("locked"));
    ::chmod(path("locked").c_str(), 0555);
    // The long name has 300 letters and ".pdf", 304 bytes, where Linux file systems commonly allow
    // 255.
    const struct
    {
        std::string output;
        const char* cause;
        bool unprivileged;
    } cases[] = {
        {path("no/such/folder/spring.pdf"), "（フォルダが見つかりません）", false},
        {path("loop-a.pdf"), "（シンボリックリンクが循環しています）", false},
        {path(std::string(300, 'n') + ".pdf"), "（ファイル名が長すぎます）", false},
        {path("locked/spring.pdf"), "（アクセスが許可されていません）", true},
    };
    for (const auto& c : cases) {
        test::RunOptions options;
        options.unprivileged = c.unprivileged;
        const test::Finished run = runHelmaro({"print", spring, "-o", c.output}, options);
        EXPECT_EQ(run.status, 2) << c.output;
        EXPECT_EQ(run.err, "helmaro print: ﾌｧｲﾙ " + c.output + " を作成できません" + c.cause + ".\n");
    }
    ::chmod(path("locked").c_str(), 0755);

    // A read-only file system has its own wording, apart from that of a read-only file. The four
    // cases above have already run if this part is skipped.
    test::SmallFileSystem disk(1024 * 1024);
    if (!disk.mounted() || !disk.makeReadOnly()) {
        GTEST_SKIP() << "this process may not mount a file system";
    }
    const std::string pdf = disk.path("spring.pdf");
    const test::Finished run = runHelmaro({"print", spring, "-o", pdf});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "helmaro print: ﾌｧｲﾙ " + pdf + " を作成できません（読み取り専用のファイルシステムです）.\n");
}

TEST_F(HostileWorld, PrintToADeviceIsRefused)
{
    // /dev/full can be opened and fails only on writing, for want of space. The expected cause
    // shows that it is refused for what it is, not after a failed write.
    const test::Finished run = runHelmaro({"print", kData + "/example.Tsp", "-o", "/dev/full"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(
        run.err.find("helmaro print: ﾌｧｲﾙ /dev/full を作成できません（通常のファイルではありません）.\n"),
        std::string::npos)
        << run.err;
}

#endif

TEST_F(HostileWorld, AReportThatCannotBeWrittenIsAFailure)
{
    // Output to a file is usually buffered, so the error may appear only at the final flush; a
    // program that ignored it there would end with 0.
    test::RunOptions toFullDevice;
    toFullDevice.stdoutFile = "/dev/full";
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"check", kData + "/example.Tsp"},
                                               {"check", "--json", kData + "/example.Csp"},
                                               {"--version"},
                                               {"--help"}}) {
        const test::Finished run = runHelmaro(args, toFullDevice);
        EXPECT_EQ(run.status, 2) << args.front();
        // The message names no command, since --version and --help have none.
        EXPECT_EQ(run.err, "helmaro: 標準出力に書き込めません.\n") << args.front();
    }
}

TEST_F(HostileWorld, FilesOverTheSheetsLimitAreRefusedAndTheOthersStillChecked)
{
    const std::string huge = path("huge.Tsp");
    // The temporary stream is closed at the end of this statement, so all 2,097,152 bytes are
    // written before the program reads them.
    std::ofstream(huge, std::ios::binary) << std::string(2 * 1024 * 1024, '\n');
    const std::string limit = " は開けません（文字列の大きさが ﾒﾓ の制限を越えました）.\n";

    // The huge file comes first, so the record of the second shows that checking went on after the
    // refusal, though the status stays 2.
    const test::Finished check = runHelmaro({"check", "--json", huge, kData + "/example.Csp"});
    EXPECT_EQ(check.status, 2);
    EXPECT_EQ(check.err, "helmaro check: ﾌｧｲﾙ " + huge + limit);
    EXPECT_NE(check.out.find("\"kind\":\"compression\""), std::string::npos) << check.out;

#ifdef HELMARO_WITH_GUI
    const test::Finished print = runHelmaro({"print", huge, "-o", path("huge.pdf")});
    EXPECT_EQ(print.status, 2);
    EXPECT_EQ(print.err, "helmaro print: ﾌｧｲﾙ " + huge + limit);
    EXPECT_FALSE(fs::exists(path("huge.pdf")));
#endif
}

TEST_F(HostileWorld, WhatIsNotAFileIsRefusedWithoutWaiting)
{
    // Opening a FIFO to read normally blocks until a writer opens it, and none ever does here;
    // /dev/zero, linked below, never comes to an end.
    ASSERT_EQ(::mkfifo(path("fifo.Tsp").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", path("zero.Csp"));
    fs::create_directory(path("folder.Tsp"));
    for (const auto& [name, cause] : {std::pair{"fifo.Tsp", "通常のファイルではありません"},
                                      {"zero.Csp", "通常のファイルではありません"},
                                      {"folder.Tsp", "フォルダです"}}) {
        // The message gives the link's name, while the cause is that of the device behind it.
        const std::string file = path(name);
        const std::string refused = "ﾌｧｲﾙ " + file + " は開けません（" + cause + "）.\n";
        const test::Finished check = runHelmaro({"check", file, kData + "/example.Tsp"});
        EXPECT_EQ(check.status, 2) << name << " signal " << check.signal;
        EXPECT_EQ(check.err, "helmaro check: " + refused);
        EXPECT_NE(check.out.find("example.Tsp"), std::string::npos) << "the other file is still checked";

#ifdef HELMARO_WITH_GUI
        const test::Finished print = runHelmaro({"print", file, "-o", path("out.pdf")});
        EXPECT_EQ(print.status, 2) << name << " signal " << print.signal;
        EXPECT_EQ(print.err, "helmaro print: " + refused);
#endif
    }
}

#ifdef HELMARO_WITH_GUI
TEST_F(HostileWorld, PrintKeepsNamesThatAreNotUtf8)
{
    // The byte FF never occurs in UTF-8. A name passed through a Unicode string would come back
    // changed, and the list of names below would show it.
    const std::string input = path("bad\xFF.Tsp");
    const std::string output = path("out\xFF.pdf");
    fs::copy_file(kData + "/example.Tsp", input);
    const test::Finished run = runHelmaro({"print", input, "-o", output});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::contents(output).substr(0, 5), "%PDF-");
    EXPECT_EQ(names(), (std::vector<std::string>{"bad\xFF.Tsp", "out\xFF.pdf"}));
}

TEST_F(HostileWorld, AnOptionWithoutItsValueSaysWhatItNeeds)
{
    const test::Finished run = runHelmaro({"print", kData + "/example.Tsp", "-o"});
    EXPECT_EQ(run.status, 2);
    // Only the first line is compared; without a line break, find gives npos and substr takes the
    // whole text.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              "helmaro print: -o には出力する PDF のファイル名を指定してください");
}
#endif

} // namespace
} // namespace helmaro
