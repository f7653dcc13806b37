// The headless commands as scripts and CI jobs use them, through the real program: help and
// "--" on every subcommand, usage errors on standard error, "-" for standard input and output,
// one JSON record per argument in argument order, a quiet mode, a message of its own for each
// way a file cannot be read, nothing on standard error but the program's own words, and the
// documented exit statuses.

#include "JsonRecords.h"
#include "RunProgram.h"
#include "core/sheet/FileAccess.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace helmaro {
namespace {

namespace fs = std::filesystem;
using test::records;
using test::runHelmaro;

// The two paths below are built from kData while the program starts. Globals of one file are
// initialised from top to bottom, so kData has to stay first.
const std::string kData = HELMARO_TEST_DATA;
const std::string kTension = kData + "/example.Tsp";
const std::string kCompression = kData + "/example.Csp";

// GoogleTest builds a new Scripting object for each test, and m_folder with it, so a test has to
// create all the files it uses and can't count on another's.
class Scripting : public testing::Test
{
protected:
    // An empty name gives the folder itself, which the tests use as a working folder and to change
    // its mode.
    std::string path(const std::string& name) const { return m_folder.path(name); }

    test::ScratchFolder m_folder;
};

TEST_F(Scripting, HelpOnEveryCommandGoesToStandardOutput)
{
    // The last row asks for help after an operand, so help must also win once the command has
    // begun to take arguments.
    std::vector<std::vector<std::string>> asks{{"--help"},          {"-h"},
                                               {"check", "--help"}, {"check", "-h"},
                                               {"design", "-h"},    {"design", "tension", "--help"}};
#ifdef HELMARO_WITH_GUI
    asks.insert(asks.end(), {{"print", "--help"}, {"print", "-h"}});
#endif
    // The checks in this loop are EXPECT, not ASSERT, so one failing row doesn't hide the rows
    // after it.
    for (const std::vector<std::string>& args : asks) {
        const test::Finished run = runHelmaro(args);
        EXPECT_EQ(run.status, 0) << args.back();
        EXPECT_NE(run.out.find("使い方:"), std::string::npos) << args.back();
        EXPECT_EQ(run.err, "") << args.back();
    }
}

TEST_F(Scripting, UsageErrorsGoToStandardErrorWithStatusTwo)
{
    // Each row holds one mistake. Where a file is named beside a wrong option or kind, it is one
    // that exists, so the status can't come from a file that failed to open. "-" is refused here
    // because standard input has no extension to tell the kind of spring.
    std::vector<std::vector<std::string>> mistakes{{"check"},
                                                   {"check", "--xml", kTension},
                                                   {"check", "--kind", "spiral", kTension},
                                                   {"check", "notes.txt"},
                                                   {"check", "-"},
                                                   {"design", "spiral"},
                                                   {"frobnicate"}};
#ifdef HELMARO_WITH_GUI
    // In order: no output named, an unknown option, and standard input without a kind.
    mistakes.insert(mistakes.end(), {{"print", kTension},
                                     {"print", "--bogus", kTension, "-o", path("x.pdf")},
                                     {"print", "-", "-o", path("x.pdf")}});
#endif
    for (const std::vector<std::string>& args : mistakes) {
        const test::Finished run = runHelmaro(args);
        EXPECT_EQ(run.status, 2) << args.back();
        // A script that reads standard output must not mistake the usage text for a result.
        EXPECT_EQ(run.out, "") << args.back();
        EXPECT_NE(run.err.find("使い方:"), std::string::npos) << run.err;
    }
}

TEST_F(Scripting, DoubleDashEndsTheOptions)
{
    fs::copy_file(kTension, path("-odd.Tsp"));
    test::RunOptions inTheFolder;
    // Running inside the folder lets the argument be the bare "-odd.Tsp". A full path wouldn't
    // begin with a dash and so would prove nothing.
    inTheFolder.folder = path("");
    const test::Finished check = runHelmaro({"check", "--", "-odd.Tsp"}, inTheFolder);
    EXPECT_EQ(check.status, 0) << check.err;
    // The report starts with the file's name as it was given: "-odd.Tsp" is 8 characters.
    EXPECT_EQ(check.out.substr(0, 8), "-odd.Tsp");
#ifdef HELMARO_WITH_GUI
    const test::Finished print = runHelmaro({"print", "-o", "out.pdf", "--", "-odd.Tsp"}, inTheFolder);
    EXPECT_EQ(print.status, 0) << print.err;
    EXPECT_TRUE(fs::exists(path("out.pdf")));
#endif
    // The file exists and passed above, so status 2 can only come from the dash being read as an
    // option.
    EXPECT_EQ(runHelmaro({"check", "-odd.Tsp"}, inTheFolder).status, 2) << "without --, an unknown option";
}

TEST_F(Scripting, StandardInputAndOutputStandForAFile)
{
    test::RunOptions fromInput;
    fromInput.stdinData = test::contents(kCompression);
    const test::Finished check = runHelmaro({"check", "--json", "--kind", "compression", "-"}, fromInput);
    EXPECT_EQ(check.status, 0) << check.err;
    const std::vector<nlohmann::json> checked = records(check.out);
    // ASSERT, because the next lines index the first record.
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(checked[0]["file"], "-");
    EXPECT_EQ(checked[0]["kind"], "compression");
    // The value is compared as text, so the number of digits is pinned as well as the result.
    EXPECT_EQ(checked[0]["results"]["k"], "0.2743");

#ifdef HELMARO_WITH_GUI
    // Only the input changes. runHelmaro makes a new input file for each run, so nothing of the
    // first one is left over.
    fromInput.stdinData = test::contents(kTension);
    // The kind is joined with "=" here and was a separate word above, so both spellings are
    // covered.
    const test::Finished print = runHelmaro({"print", "--kind=tension", "-", "-o", "-"}, fromInput);
    EXPECT_EQ(print.status, 0) << print.err;
    EXPECT_EQ(print.out.substr(0, 5), "%PDF-");
    // The search starts 8 bytes before the end. The marker takes 5, which leaves room for up to 3
    // more, such as a line end. With fewer than 8 bytes of output the subtraction wraps to a huge
    // position, and find then returns npos, so the check fails as it should.
    EXPECT_NE(print.out.find("%%EOF", print.out.size() - 8), std::string::npos) << "the whole PDF";
    EXPECT_EQ(print.err, "");
#endif
}

TEST_F(Scripting, JsonHasARecordForEveryArgumentInOrder)
{
    const std::string missing = path("missing.Tsp");
    const std::string folder = path("springs");
    fs::create_directory(folder);
    const std::string stopped = path("stopped.Csp");
    std::string bytes = test::contents(kCompression);
    // The letter O replaces the zero, two characters for two, so the rest of the file stays where
    // it was. Including the line end in the search keeps a longer number such as 205 from
    // matching. If the data file no longer holds the text, replace throws and the test fails.
    bytes.replace(bytes.find("20\r\n"), 2, "2O"); // line 11, D2
    m_folder.write("stopped.Csp", bytes);
    // A name in any script passes whole, also where the system keeps names in UTF-16.
    const std::string anyScript = path("ばね①\xF0\x9F\x94\xA9.Tsp");
    // An empty optional is the success expected. ASSERT, since the run below needs this file.
    ASSERT_EQ(replaceFile(anyScript, test::contents(kTension)), std::nullopt);
#ifdef _WIN32
    const std::string foreign = anyScript;
    // Here the same file is passed twice, so there are still six arguments and the checks below
    // hold on both systems.
    const std::string foreignInRecord = anyScript;
#else
    // A name that is no UTF-8 at all.
    const std::string foreign = path("spring\xFF.Tsp");
    // The byte FF can't occur in UTF-8. The record, being JSON, carries U+FFFD in its place, whose
    // three bytes are EF BF BD.
    const std::string foreignInRecord = path("spring\xEF\xBF\xBD.Tsp");
    fs::copy_file(kTension, foreign);
#endif

    const test::Finished run =
        runHelmaro({"check", "--json", kTension, missing, folder, stopped, foreign, anyScript});
    // Three of the six files pass, yet the missing file and the folder decide the status of the
    // whole run.
    EXPECT_EQ(run.status, 2);
    const std::vector<nlohmann::json> got = records(run.out);
    ASSERT_EQ(got.size(), 6u) << run.out;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i]["index"], i);
        EXPECT_EQ(got[i]["version"], "2.01");
    }
    EXPECT_EQ(got[0]["check"], "Passed");
    EXPECT_EQ(got[1]["error"], "missing");
    EXPECT_EQ(got[1]["message"], "ﾌｧｲﾙ " + missing + " は開けません（見つかりません）");
    EXPECT_EQ(got[2]["error"], "directory");
    // Parsed objects are compared, so the order of the keys doesn't matter, but an extra or
    // missing key fails, and so does a line given as text.
    EXPECT_EQ(got[3]["stop"], nlohmann::json::parse(R"({"reason":"parse","at":"D2","line":11,"text":"2O"})"));
    // The key must be there and hold null. The records are const, so operator[] can't add a
    // missing one.
    EXPECT_EQ(got[3]["check"], nullptr);
    EXPECT_EQ(got[4]["file"], foreignInRecord) << "replaced in the record, mapped back by index";
    EXPECT_EQ(got[4]["check"], "Passed");
    EXPECT_EQ(got[5]["file"], anyScript);
    EXPECT_EQ(got[5]["check"], "Passed");
}

#ifndef _WIN32
TEST_F(Scripting, EachWayOfNotReadingHasItsOwnMessage)
{
    // The folder carries a spring file's extension, so it gets as far as being opened. A name like
    // notes.txt would be refused as a usage error first.
    const std::string folder = path("folder.Tsp");
    fs::create_directory(folder);
    const std::string locked = m_folder.write("locked.Tsp", test::contents(kTension));
    ::chmod(locked.c_str(), 0);
    ::chmod(path("").c_str(), 0711); // others may pass through the folder, not read the file
    // Root may read a file of mode 0, so as root the runs switch to another user and use a copy of
    // the program. For an ordinary user the option changes nothing, as mode 0 shuts out the owner
    // too.
    test::RunOptions unprivileged;
    unprivileged.unprivileged = true;
    const struct
    {
        std::string file;
        std::string cause;
    } cases[] = {{path("missing.Tsp"), "見つかりません"},
                 {folder, "フォルダです"},
                 {locked, "アクセスが許可されていません"}};
    for (const auto& c : cases) {
        const test::Finished run = runHelmaro({"check", c.file}, unprivileged);
        EXPECT_EQ(run.status, 2);
        // The whole of standard error is compared, so any further line fails the test.
        EXPECT_EQ(run.err, "helmaro check: ﾌｧｲﾙ " + c.file + " は開けません（" + c.cause + "）.\n");
    }
}

#endif

TEST_F(Scripting, QuietReportsNothingButTheStatus)
{
    std::string broken = test::contents(kCompression);
    // "10" becomes "2 ", the same length. The file can still be read but its spring fails the
    // check, which is what status 1 below needs.
    broken.replace(broken.find("10\r\n"), 2, "2 "); // two active coils
    const std::string brokenFile = m_folder.write("broken.Csp", broken);
    // The statuses rise with the trouble: 0 when all pass, 1 when a spring fails its check, 2 when
    // a file can't be read, even beside one that fails. The second row also shows that --quiet
    // silences --json.
    const struct
    {
        std::vector<std::string> args;
        int status;
    } cases[] = {{{"check", "-q", kTension, kCompression}, 0},
                 {{"check", "--quiet", "--json", kTension, brokenFile}, 1},
                 {{"check", "-q", brokenFile, path("missing.Csp")}, 2}};
    for (const auto& c : cases) {
        const test::Finished run = runHelmaro(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

#ifdef HELMARO_WITH_GUI
TEST_F(Scripting, PrintSaysNothingWhenAllGoesWell)
{
    const test::Finished run = runHelmaro({"print", kCompression, "-o", path("spring.pdf")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "") << "Qt's own notes are not the program's";
}

// The program finds its window module beside itself, in a folder whose name no ANSI code page
// holds; without it (the program alone, with its core library on Windows), it says which module
// is missing and why, and writes nothing.
TEST_F(Scripting, TheWindowModuleIsLoadedFromBesideTheProgram)
{
    const fs::path built = fs::path(HELMARO_EXECUTABLE).parent_path();
    const std::string folderName = "ばね-ä";
    // The path's bytes are UTF-8. Given as plain char, they would be read in the ANSI code page on
    // Windows and name another folder.
    const fs::path copy = fs::path(std::u8string(reinterpret_cast<const char8_t*>(path(folderName).c_str())));
    fs::create_directory(copy);
    fs::copy_file(HELMARO_EXECUTABLE, copy / fs::path(HELMARO_EXECUTABLE).filename());
    // The program's core beside it on Windows; elsewhere the program carries its core.
    const fs::path core = "helmaro-core.dll";
#ifdef _WIN32
    fs::copy_file(built / core, copy / core);
#endif
    // Kept as a UTF-8 string, since runHelmaro converts it for the system itself. The unprivileged
    // option must stay off, or as root a different copy would be run.
    const std::string program = path(folderName + "/" + fs::path(HELMARO_EXECUTABLE).filename().string());
    test::RunOptions options;
    options.program = program;

    test::Finished run = runHelmaro({"print", kCompression, "-o", path("alone.pdf")}, options);
    EXPECT_EQ(run.status, 2) << "an output that failed";
#ifdef _WIN32
    const std::string module = "helmaro-gui.dll";
    // The system's reason, after the module's name.
    EXPECT_NE(run.err.find(module + " を読み込めません（"), std::string::npos) << run.err;
#else
    const std::string module = "helmaro-gui.so";
    EXPECT_NE(run.err.find(module + " を読み込めません"), std::string::npos) << run.err;
#endif
    // The run must fail before it creates the output, so not even an empty file may be left.
    EXPECT_FALSE(fs::exists(path("alone.pdf")));

    // Beside it, the module and (on Windows) the libraries and the platform it needs.
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
        const fs::path name = entry.path().filename();
        // The core is left out because on Windows it was copied above, and copy_file throws when
        // the target exists.
        if (name == module || (name.extension() == ".dll" && name != core) || name == "qt.conf") {
            fs::copy_file(entry.path(), copy / name);
        }
    }
    if (fs::exists(built / "plugins")) {
        // Without the recursive option, only the files directly in plugins would be copied, not
        // its subfolders.
        fs::copy(built / "plugins", copy / "plugins", fs::copy_options::recursive);
    }
    // Same program and folder as before, so the success comes from the files just added.
    run = runHelmaro({"print", kCompression, "-o", path("beside.pdf")}, options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(test::contents(path("beside.pdf")).starts_with("%PDF-"));
}

#ifndef _WIN32
// A Windows desktop always has a screen.
TEST_F(Scripting, WithoutADisplayTheWindowsNameBothHeadlessCommands)
{
    // With or without spring files to open.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {kTension, kCompression}}) {
        // The request itself is well formed, so the status is 1, not the 2 of a usage error.
        // runHelmaro removes the display variables, so this holds on a desktop too.
        const test::Finished run = runHelmaro(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("helmaro check"), std::string::npos);
        EXPECT_NE(run.err.find("helmaro print"), std::string::npos);
    }
    // Anything else than spring files is no request for the windows.
    EXPECT_EQ(runHelmaro({kTension, "notes.txt"}).status, 2);
}
#endif
#else
TEST_F(Scripting, WithoutQtTheWindowsAndPrintSaySoAndNameTheCommandsThatWork)
{
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {kTension},
                                               {"print", kTension, "-o", path("spring.pdf")},
                                               {"report", kTension, "-o", path("spring.pdf")}}) {
        const test::Finished run = runHelmaro(args);
        // The status is 2 even without arguments, where a build with the windows but no display
        // ends with 1.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("画面なしで作られて"), std::string::npos) << run.err;
    }
    EXPECT_NE(runHelmaro({}).err.find("helmaro design"), std::string::npos);
}
#endif

} // namespace
} // namespace helmaro
