// `helmaro check`: the reports on real files, the exit statuses, usage errors, and that the
// program runs it without any display.

#include "cli/CheckOptions.h"
#include "cli/CommandLine.h"
#include "core/calc/CompressionFieldTable.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace helmaro {
namespace {

namespace fs = std::filesystem;

// The folder's path ends without a slash, so each use adds "/example.Tsp" or the like. It is a
// std::string rather than a bare literal so that it can be joined with + to other strings.
const std::string kData = HELMARO_TEST_DATA;

// GoogleTest builds a fresh fixture for each test, so each one has its own scratch folder and may
// reuse file names such as spring.Csp. A test writes its files with compression or file, passes
// their paths to check, and compares the status and the two captured streams.
class CheckCommand : public testing::Test
{
protected:
    // Paths with forward slashes on every system, so that a JSON record shows them unescaped.
    std::string pathOf(const std::string& name) const { return (m_dir / name).generic_string(); }

    // A file of CR LF lines in the temporary folder; `lines` are code page 932 bytes.
    std::string file(const std::string& name, const std::vector<std::string>& lines)
    {
        // Binary mode keeps the CR LF as written; in text mode Windows would turn the LF into
        // another CR LF.
        const std::string path = pathOf(name);
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : lines) {
            out << line << "\r\n";
        }
        // The stream is closed as the function returns, so the file is complete on disk before a
        // caller can hand its path to the program.
        return path;
    }

    // The compression example with some lines replaced.
    std::string compression(const std::string& name, std::map<std::size_t, std::string> changes)
    {
        std::vector<std::string> lines(40);
        // This is a spring that passes: d 2, D2 20, Na 10, Nt 1 at each end, free length 50, x1 40
        // and G 8000. By hand, Dm = 20 − 2 = 18, k = 8000·2⁴ / (8·10·18³) = 0.2743 and P1 = k·(50
        // − 40) = 2.7435.
        std::map<std::size_t, std::string> values{{8, "2"},   {10, "20"}, {12, "10"},  {14, "1"},
                                                  {16, "50"}, {18, "40"}, {30, "8000"}};
        // A change wins over the value above, and may also fill a line that has none there, such
        // as the material. An empty text blanks the line, which is how a missing value is tested.
        for (auto& [line, text] : changes) {
            values[line] = text;
        }
        // Lines without a value stay empty but are still written, so the file has its 40 lines
        // whatever the changes are.
        for (const auto& [line, text] : values) {
            lines[line] = text;
        }
        return file(name, lines);
    }

    // The two streams are kept apart because tests rely on which one a message went to: reports on
    // out, unreadable files and usage errors on err.
    struct Run
    {
        int status;
        std::string out;
        std::string err;
    };

    // Runs the command inside the test process, which keeps it quick and lets the streams be
    // captured. The built program itself is started by runWithoutDisplay further down.
    static Run check(std::vector<std::string> args)
    {
        std::ostringstream out;
        std::ostringstream err;
        args.insert(args.begin(), "check");
        const int status = runCommandLine(args, out, err);
        return {status, out.str(), err.str()};
    }

    // Must be declared before m_dir, whose initialiser calls it; members are initialised in the
    // order of their declaration.
    test::ScratchFolder m_folder;
    fs::path m_dir = m_folder.path("");
};

TEST_F(CheckCommand, JsonOfTheTensionExampleHoldsTheFirstWorkedExample)
{
    const std::string path = kData + "/example.Tsp";
    const Run run = check({"--json", path});
    EXPECT_EQ(run.status, kExitPassed);
    // The whole output is compared, so the order of the keys, the number texts and the closing
    // newline are all fixed here. The figures agree with one another: T / Ta = 35.8889 / 73.52
    // gives the TRatio of 48.82 %.
    EXPECT_EQ(run.out, "{\"version\":\"2.01\",\"index\":0,\"file\":\"" + path +
                           "\",\"kind\":\"tension\",\"results\":{\"U1\":\"16\",\"U2\":\"16\",\"Dm\":\"18\","
                           "\"Ta\":\"73.52\",\"c\":\"9\",\"x0\":\"56\",\"k\":\"0.2743\",\"P0\":\"1.5493\","
                           "\"P1\":\"2.6467\",\"P2\":\"5.3901\",\"T\":\"35.8889\",\"TRatio\":\"48.82\"},"
                           "\"check\":\"Passed\",\"message\":null,\"stop\":null}\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(CheckCommand, JsonOfABrokenRuleAndOfAStop)
{
    // With Na 3 and a free length of 40 the pitch is 40 / 3 = 13.3333, which breaks the pitch
    // rule. The calculation itself finishes, so the record has all its results as well as the
    // broken rule's message.
    const std::string pitch = compression("pitch.Csp", {{12, "3"}, {16, "40"}, {18, "38"}});
    // A wire diameter of 0 stops the calculation before it has a result. The record then has empty
    // results and a null check, and its stop names the field, the line counted from 1 and the text
    // found there.
    const std::string stopped = compression("stopped.Csp", {{8, "0"}});
    const Run run = check({"--json", pitch, stopped});
    EXPECT_EQ(run.status, kExitFailed);
    // One record per file, each on its own line, in the order of the arguments, with index
    // counting from 0.
    EXPECT_EQ(run.out,
              "{\"version\":\"2.01\",\"index\":0,\"file\":\"" + pitch +
                  "\",\"kind\":\"compression\",\"results\":{\"Dm\":\"18\",\"D1\":\"16\",\"Ta\":\"73.52\","
                  "\"c\":\"9\",\"k\":\"0.9145\",\"P1\":\"1.829\",\"x2\":\"8\",\"T\":\"12.1779\","
                  "\"TRatio\":\"16.56\",\"a\":\"2.2222\",\"p\":\"13.3333\"},\"check\":\"Pitch\","
                  "\"message\":\"ピッチpが範囲外です。各項目を調整下さい。\",\"stop\":null}\n"
                  "{\"version\":\"2.01\",\"index\":1,\"file\":\"" +
                  stopped +
                  "\",\"kind\":\"compression\",\"results\":{},"
                  "\"check\":null,\"message\":null,\"stop\":{\"reason\":\"range\",\"at\":\"d\",\"line\":9,"
                  "\"text\":\"0\"}}\n");
}

TEST_F(CheckCommand, JsonNamesEveryKindOfStop)
{
    // Each case replaces lines of the passing spring and names the reason code expected in the
    // record's stop.
    struct Case
    {
        std::map<std::size_t, std::string> changes;
        const char* stop;
    };
    // A coil a hair wider than twice its wire has a spring index of 1 once stored, which the
    // stress's curvature factor divides by 0.
    const Case cases[] = {{{{10, "abc"}}, "parse"},
                          {{{8, "0"}}, "range"},
                          {{{14, "-1"}}, "range"},
                          {{{8, "3"}, {10, "6.00000000001"}}, "invalid"},
                          {{{8, "1"}, {10, "2.1"}, {12, "0.001"}}, "invalid"},
                          {{{30, "1E39"}}, "overflow"}};
    // In the last case 1E39 lies above the largest single-precision number, about 3.4E38, so
    // storing it overflows. In the case before it, Na 0.001 with Dm 1.1 makes k about 751315,
    // which is reported as invalid because it cannot be shown. The cases share one file name; each
    // run is over before the next file replaces it.
    for (const Case& c : cases) {
        const Run run = check({"--json", compression("stop.Csp", c.changes)});
        // A calculation that stopped gives the same status as a broken design rule; the record is
        // what tells them apart.
        EXPECT_EQ(run.status, kExitFailed);
        EXPECT_NE(run.out.find(std::string("\"stop\":{\"reason\":\"") + c.stop + "\""), std::string::npos)
            << run.out;
    }
}

TEST_F(CheckCommand, TextReportReadsLikeTheWindow)
{
    const Run run = check({kData + "/example.Csp"});
    EXPECT_EQ(run.status, kExitPassed);
    // P1 comes from the unrounded k: 0.274348 × 10 shows as 2.7435, whereas the k printed above it
    // would give 2.743. The pitch is 50 / 10 = 5 and the slenderness 50 / 18 = 2.7778. The spacing
    // that lines up the columns is part of the comparison.
    EXPECT_EQ(run.out, kData + "/example.Csp（圧縮ばね）\n"
                               "  コイル平均径    Dm  18 mm\n"
                               "  コイル内径      D1  16 mm\n"
                               "  許容ねじり応力  τa  73.52 kgf/mm2\n"
                               "  ばね指数        c   9\n"
                               "  ばね定数        k   0.2743 kgf/mm\n"
                               "  荷重            P1  2.7435 kgf\n"
                               "  密着高さ        x2  22 mm\n"
                               "  最大ねじり応力  τ   18.2668 kgf/mm2\n"
                               "  τ／τa               24.85 %\n"
                               "  縦横比          a   2.7778\n"
                               "  ピッチ          p   5 mm\n"
                               "  設計基準: すべて満たしています。\n");
}

TEST_F(CheckCommand, TextReportSaysWhereAndWhyItStopped)
{
    // The sentence is given without its indent and newline, which the loop adds.
    struct Case
    {
        std::map<std::size_t, std::string> changes;
        const char* sentence;
    };
    // Sentences that start with 計算停止 are stops, and the one with 設計基準 is a broken rule. The first
    // text is a digit 2 followed by the letter O. D2 4 with d 2 stands exactly on its limit and is
    // refused, since D2 has to be larger than 2·d. For Nt the limit itself, 0, is allowed.
    const Case cases[] = {
        {{{10, "2O"}}, "計算停止: コイル外径 D2（11行目）の「2O」は数値ではありません。"},
        {{{14, ""}}, "計算停止: 座巻数 Nt 各（15行目）が空です。"},
        {{{8, "-1"}}, "計算停止: 線径 d（9行目）の「-1」は使えません（0 より大きい値にしてください）。"},
        {{{14, "-0.5"}},
         "計算停止: 座巻数 Nt 各（15行目）の「-0.5」は使えません（0 以上の値にしてください）。"},
        {{{8, "2"}, {10, "4"}},
         "計算停止: コイル外径 D2（11行目）の「4」は使えません（線径 d の2倍より大きくしてください）。"},
        {{{8, "1"}, {10, "2.1"}, {12, "0.001"}}, "計算停止: ばね定数 k の値が大きすぎて表示できません。"},
        {{{30, "1E39"}}, "計算停止: 横弾性係数で浮動小数点数のｵｰﾊﾞｰﾌﾛｰが起きました。"},
        {{{12, "2"}}, "設計基準: 有効巻数Naが範囲外です。有効巻数Na3以上に調節して下さい。"},
    };
    // The two spaces before and the newline after make the search match through to the end of a
    // report line, so extra words after the sentence would fail the test.
    for (const Case& c : cases) {
        const Run run = check({compression("case.Csp", c.changes)});
        EXPECT_NE(run.out.find(std::string("  ") + c.sentence + "\n"), std::string::npos)
            << "wanted: " << c.sentence << "\n"
            << run.out;
    }
}

TEST_F(CheckCommand, RoundHooksOnlyWhenTheHookLineSaysSo)
{
    // Read as raw bytes, so that the code page 932 text and the CR LF line ends pass through
    // unchanged.
    std::ifstream in(kData + "/example.Tsp", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Replace "丸フック" (code page 932) on line 34 by "Ｕフック等": the hook lengths are then
    // inputs read from lines 18 and 20, not results.
    const std::string round = "\x8a\xdb\x83\x74\x83\x62\x83\x4e";
    // Written as byte escapes because the file is in code page 932, which a Japanese literal in
    // this source would not give. It is 10 bytes against the 8 it replaces, which does no harm
    // because the fields are found by line.
    const std::string other = "\x82\x74\x83\x74\x83\x62\x83\x4e\x93\x99";
    // If the example no longer held the words, find would give npos and replace would throw, so
    // the test cannot pass on an unchanged file.
    bytes.replace(bytes.find(round), round.size(), other);
    const std::string path = pathOf("u.tsp");
    // The unnamed stream is destroyed, and so closed, at the end of this statement, before the
    // file is checked below.
    std::ofstream(path, std::ios::binary) << bytes;

    const Run run = check({"--json", path});
    // The hook lengths are missing from the results altogether, not null: the list now starts with
    // Dm, where the worked example starts with U1.
    EXPECT_EQ(run.out.find("\"U1\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"results\":{\"Dm\":\"18\""), std::string::npos) << run.out;
}

TEST_F(CheckCommand, ExitStatus)
{
    const std::string passing = compression("ok.Csp", {});
    // Upper-case extensions are accepted too. Where the file system ignores case this is the same
    // file as ok.Csp, which does not matter because the contents are equal.
    const std::string upper = compression("OK.CSP", {});
    const std::string broken = compression("broken.Csp", {{12, "2"}});
    const std::string stopped = compression("stopped.Csp", {{8, "x"}});
    const std::string missing = pathOf("missing.Tsp");
    // The folder's name has a valid extension, so that it gets past the check of the arguments and
    // fails only when it is opened.
    const std::string folder = pathOf("folder.Csp");
    fs::create_directory(folder);

    EXPECT_EQ(check({passing}).status, kExitPassed);
    EXPECT_EQ(check({upper, "--json"}).status, kExitPassed);
    // One failing file decides the status of the whole run, whether it comes last, as here, or
    // first, as in the next line; a later pass does not clear it.
    EXPECT_EQ(check({passing, broken}).status, kExitFailed);
    EXPECT_EQ(check({stopped, passing}).status, kExitFailed);

    // A file that cannot be read is reported on stderr and the others are still checked.
    const std::pair<std::string, std::string> unreadables[] = {
        {missing, "ﾌｧｲﾙ " + missing + " は開けません（見つかりません）"},
        {folder, "ﾌｧｲﾙ " + folder + " は開けません（フォルダです）"}};
    // The second file breaks a rule, which alone would give kExitFailed. An unreadable file
    // outranks that, so the status is kExitUsage while the other file's record is still written.
    for (const auto& [unreadable, message] : unreadables) {
        const Run run = check({"--json", unreadable, broken});
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_EQ(run.err, "helmaro check: " + message + ".\n");
        EXPECT_NE(run.out.find(broken), std::string::npos);
    }
}

// The engineering checks come only when asked for, with the settings they assumed; they never
// change the exit status, which the design rules decide.
TEST_F(CheckCommand, EngineeringChecksOnRequest)
{
    // The material's line is taken from the field table instead of being written as a number. It
    // serves directly as an index into the lines, so it counts from 0 like the other keys.
    const std::string spring =
        compression("spring.Csp", {{*fieldInfo(CompressionField::Material).sheetLine, "SWP"}});
    const Run plain = check({"--json", spring});
    EXPECT_EQ(plain.out.find("\"checks\""), std::string::npos);

    const Run run = check({"--json", "--checks", spring});
    EXPECT_EQ(run.status, kExitPassed);
    // The output parses as one JSON document because one file was given; with two there would be
    // two records and parse would throw.
    const nlohmann::json checks = nlohmann::json::parse(run.out)["checks"];
    EXPECT_EQ(checks["settings"]["ends"], 2);
    EXPECT_EQ(checks["settings"]["endForm"], "unground");
    // JSON numbers are compared exactly, so the rounding of the figure is tested as well. Buckling
    // at 27.5392 mm is well beyond the 10 mm the spring is pressed from 50 to x1 40, hence the
    // verdict.
    EXPECT_EQ(checks["bucklingDeflection_mm"]["value"], 27.5392);
    EXPECT_EQ(checks["bucklingDeflection_mm"]["verdict"], "holds");
    EXPECT_EQ(checks["naturalFrequency_Hz"]["value"], 219.614);
    // The forcing frequency has no default, so without --frequency there is no ratio, and the note
    // says what to enter.
    EXPECT_EQ(checks["frequencyRatio"]["value"], nullptr);
    EXPECT_EQ(checks["frequencyRatio"]["note"], "加振振動数を入れると判定します");

    // One end free: the spring buckles well before x1; the exit status stays the rules'.
    const Run free =
        check({"--json", "--checks", "--ends", "1", "--end-form", "ground", "--frequency", "10", spring});
    EXPECT_EQ(free.status, kExitPassed);
    const nlohmann::json freeChecks = nlohmann::json::parse(free.out)["checks"];
    EXPECT_EQ(freeChecks["bucklingDeflection_mm"]["verdict"], "fails");
    // With ground ends the figure is the 12 total coils times the 2 mm wire.
    EXPECT_EQ(freeChecks["solidHeight_mm"]["value"], 24);
    EXPECT_EQ(freeChecks["frequencyRatio"]["verdict"], "holds");

    // A material typed by the user: the checks that need its data say so.
    const std::string typed =
        compression("typed.Csp", {{*fieldInfo(CompressionField::Material).sheetLine, "XYZ"}});
    const nlohmann::json typedChecks =
        nlohmann::json::parse(check({"--json", "--checks", typed}).out)["checks"];
    // An unknown material does not stop the run. Each check that lacks data gives its own note, so
    // the others can still have figures.
    EXPECT_EQ(typedChecks["bucklingDeflection_mm"]["note"], "材料の縦弾性係数 E が必要です");
    EXPECT_EQ(typedChecks["wireMass_g"]["note"], "材料の密度が必要です");
    // ... until its figures are given, which the record and the text report state.
    const Run given = check({"--json", "--checks", "--ends", "1", "--E", "19000", "--density", "7.8", typed});
    const nlohmann::json givenChecks = nlohmann::json::parse(given.out)["checks"];
    EXPECT_EQ(givenChecks["settings"]["E_kgfmm2"], 19000);
    EXPECT_EQ(givenChecks["settings"]["density_gcm3"], 7.8);
    // The typed material has no data of its own, so this figure rests on the E given as an option.
    EXPECT_EQ(givenChecks["bucklingDeflection_mm"]["value"], 4.58301);
    EXPECT_EQ(givenChecks["wireMass_g"]["verdict"], "advice");
    // The mass is only required to be there; its verdict is advice.
    EXPECT_NE(givenChecks["wireMass_g"]["value"], nullptr);
    // The closing bracket is part of the text searched for, which puts the two given figures last
    // in the heading's list of settings.
    const Run givenText = check({"--checks", "--E", "19000", "--density", "7.8", typed});
    EXPECT_NE(givenText.out.find("、縦弾性係数 E 19000 kgf/mm2、密度 7.8 g/cm3）"), std::string::npos)
        << givenText.out;

    const Run text = check({"--checks", spring});
    EXPECT_NE(text.out.find("  工学的な検討（端部条件 2"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("座屈たわみ sK"), std::string::npos);
    // The section still appears for a spring whose calculation stopped, with this sentence saying
    // why it has no figures.
    const Run stopped = check({"--checks", compression("stopped.Csp", {{8, "0"}})});
    EXPECT_NE(stopped.out.find("計算が止まっているため求められません"), std::string::npos) << stopped.out;

    // The first case has a valid value but lacks --checks, without which a setting is refused. The
    // others ask for the checks and give a value that is out of range, not one of the names, or
    // not a number.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--ends", "2", spring},
                                               {"--checks", "--ends", "6", spring},
                                               {"--checks", "--end-form", "polished", spring},
                                               {"--checks", "--frequency", "-3", spring},
                                               {"--checks", "--hook-radius", "x", spring},
                                               {"--checks", "--loop-radius", "0", spring},
                                               {"--checks", "--E", "-19000", spring},
                                               {"--checks", "--density", "abc", spring}}) {
        const Run refused = check(args);
        EXPECT_EQ(refused.status, kExitUsage) << args.front();
        // A refusal of this kind comes before a file is checked, so the output is empty even
        // though the spring itself is good.
        EXPECT_EQ(refused.out, "");
    }
}

// A setting outside what it can be is refused, naming its range; no figure is infinite or
// vanishes between the text report and the record.
TEST_F(CheckCommand, SettingsOutsideTheirRangeAreRefused)
{
    const std::string spring =
        compression("spring.Csp", {{*fieldInfo(CompressionField::Material).sheetLine, "SWP"}});
    const struct
    {
        const char* option;
        const char* value;
        const char* range;
    } cases[] = {
        {"--frequency", "1e-400", "0.001 から 100000"},
        {"--frequency", "1e5000", "0.001 から 100000"},
        {"--hook-radius", "1e9", "0.001 から 1000"},
        {"--loop-radius", "1e-300", "0.001 から 1000"},
        {"--E", "1e30", "1 から 1000000"},
        {"--density", "500", "0.1 から 30"},
        {"--xs", "1e30", "0.001 から 100000"},
    };
    // 1e-400 is too small and 1e5000 too large for a double. Both must still get the message with
    // the range, not be taken as 0 or infinity or reported as something other than a number.
    for (const auto& c : cases) {
        const Run refused = check({"--checks", c.option, c.value, spring});
        EXPECT_EQ(refused.status, kExitUsage) << c.option << " " << c.value;
        EXPECT_NE(refused.err.find(std::string(c.option) + " は " + c.range), std::string::npos)
            << refused.err;
    }
    // 0.001 is the lowest frequency accepted, so a division by it gives the largest figure the
    // range allows.
    const Run slow = check({"--checks", "--frequency", "0.001", spring});
    EXPECT_EQ(slow.out.find("inf"), std::string::npos) << slow.out;
}

// The makers' tolerances of the grade asked for (2級 unless given), after the checks in the
// text and under "tolerances" in JSON; the figures as the window shows values, the reference
// values without a tolerance; `check --json` without the checks has none.
TEST_F(CheckCommand, TolerancesOfTheGradeInTextAndJson)
{
    // Inside this test the name hides the fixture's compression method; the file used is the
    // example from the test data.
    const std::string compression = kData + "/example.Csp"; // d 2, D2 20, Na 10: D/d 9
    const Run first = check({"--checks", "--grade", "1", compression});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("許容差（JIS B 2704-2/-3、1級）:"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("2.7435 kgf  ±0.1372 kgf"), std::string::npos) << first.out; // 5 %
    EXPECT_NE(first.out.find("20 mm  ±0.3 mm"), std::string::npos) << first.out;          // 1.5 % above 0.2

    // Needs --json and a single file among the arguments, since the whole output is parsed as one
    // document.
    const auto tolerances = [&](const std::vector<std::string>& args) {
        const Run run = check(args);
        return nlohmann::json::parse(run.out)["tolerances"];
    };
    const nlohmann::json second = tolerances({"--checks", "--json", compression});
    EXPECT_EQ(second["grade"], 2);
    // Grade 2 allows 10 % of the load, taken before rounding: 0.1 × 2.74348 = 0.274348 shows as
    // 0.2743, where the displayed 2.7435 would have given 0.27435.
    EXPECT_EQ(second["P1_kgf"]["plusMinus"], 0.2743);
    EXPECT_EQ(second["D2_mm"]["plusMinus"], 0.4);
    // A reference value keeps its plusMinus key with a null, so a reader of the JSON finds the
    // same shape in each entry.
    for (const char* reference : {"k_kgfmm", "x0_mm", "totalCoils"}) {
        EXPECT_EQ(second[reference]["reference"], true) << reference;
        EXPECT_TRUE(second[reference]["plusMinus"].is_null()) << reference;
    }
    // 10 active coils and 1 end coil at each end.
    EXPECT_EQ(second["totalCoils"]["nominal"], 12);
    // The inclination is left out, not null, unless the ends are ground; the next expectation asks
    // for ground ends and finds it.
    EXPECT_FALSE(second.contains("inclination_mm")) << "ends not ground";
    EXPECT_EQ(tolerances(
                  {"--checks", "--json", "--end-form", "ground", compression})["inclination_mm"]["plusMinus"],
              2.5); // 0.05 × 50

    // A tension spring's loads: ±(P0·α1 + (P − P0)·β), 3級 α1 0.20 and β 0.15 for Na 10.
    const nlohmann::json third = tolerances({"--checks", "--json", "--grade", "3", kData + "/example.Tsp"});
    // By the formula above, with P0 1.5493 and P1 2.6467: 1.5493 × 0.20 + 1.0974 × 0.15 = 0.3099 +
    // 0.1646 = 0.4745.
    EXPECT_EQ(third["P1_kgf"]["plusMinus"], 0.4745);
    EXPECT_TRUE(third.contains("P2_kgf"));

    EXPECT_FALSE(nlohmann::json::parse(check({"--json", compression}).out).contains("tolerances"));
    EXPECT_EQ(check({"--checks", "--grade", "4", compression}).status, kExitUsage);
}

// Every setting as its table row states it: given on the command line it is read into the
// settings and said back as given, a text it cannot be names its option, and the usage lists
// it.
TEST_F(CheckCommand, EverySettingIsReadAndSaidAsItsRowStatesIt)
{
    std::ostringstream help;
    std::ostringstream unused;
    const std::vector<std::string> askHelp{"--help"};
    runCommandLine(askHelp, help, unused);
    // The loop runs over the table itself, so a setting added there is tested without a change
    // here, provided one of the candidate texts below suits it.
    for (const CheckSettingInfo& info : kCheckSettings) {
        const std::string option(info.option);
        // A text the setting takes other than its default: a number, or one of its names.
        std::string given;
        // A false result from read means the text was accepted. The default has to be passed over
        // because, with it, the comparison below would hold even if the option were ignored. Each
        // candidate gets a new probe, so a refused text leaves nothing behind for the next.
        for (const char* candidate : {"3", "ground", "hot", "dynamic"}) {
            CheckSettings probe;
            if (!info.read(candidate, info.option, probe) && info.text(probe) != info.text(CheckSettings{})) {
                given = candidate;
                break;
            }
        }
        // A new row that takes none of the candidates stops here; add a text it accepts to the
        // list above.
        ASSERT_FALSE(given.empty()) << option;
        const std::vector<std::string> args{option, given};
        const auto scanned = scanArguments(args, kCheckSettingOptions);
        ASSERT_TRUE(scanned) << option;
        const auto settings = checkSettingsFrom(scanned.value());
        ASSERT_TRUE(settings) << option;
        EXPECT_EQ(info.text(settings.value()), given) << option;

        const std::vector<std::string> wrong{option, "x"};
        // Scanning only pairs options with their texts and accepts "x"; the text is judged when
        // the settings are made from it.
        const auto refused = checkSettingsFrom(scanArguments(wrong, kCheckSettingOptions).value());
        ASSERT_FALSE(refused) << option;
        // Searching backwards from position 0 can match only at the start, so the message has to
        // begin with the option's name.
        EXPECT_EQ(refused.error().rfind(option + " は ", 0), 0u) << refused.error();

        // The newline, the indent and the space after the name make this a usage line of its own,
        // not a mention in another option's text or the start of a longer name.
        EXPECT_NE(help.str().find("\n  " + option + " "), std::string::npos) << option;
    }
}

// Settings in their ranges that the spring in the file cannot have: refused with status 2 and
// the option named, the spring still reported with the reason where the figure would be.
TEST_F(CheckCommand, SettingsTheSpringCannotHaveAreRefused)
{
    const std::string hooked = kData + "/example.Tsp"; // d 2, round hooks
    const std::string coiled =
        compression("spring.Csp", {{*fieldInfo(CompressionField::Material).sheetLine, "SWP"}}); // G 8000
    // The limits follow from the files. With d 2 the hook radius must exceed 1, so 1 itself is
    // refused. With G 8000, E must lie between 16000 and 24000, so 5000 and 24001 fall outside. An
    // xs of 60 is longer than x1, which is 40.
    const struct
    {
        std::vector<std::string> args;
        const char* said; // on standard error, after the file's name
    } cases[] = {
        {{"--hook-radius", "1", hooked},
         "--hook-radius 1: フック曲げ半径は線径の半分 d/2 より大きくしてください"},
        {{"--hook-radius", "0.5", hooked},
         "--hook-radius 0.5: フック曲げ半径は線径の半分 d/2 より大きくしてください"},
        {{"--E", "5000", coiled},
         "--E 5000: 縦弾性係数 E は横弾性係数 G の 2 倍から 3 倍にしてください（ポアソン比 0〜0.5）"},
        {{"--E", "24001", coiled},
         "--E 24001: 縦弾性係数 E は横弾性係数 G の 2 倍から 3 倍にしてください（ポアソン比 0〜0.5）"},
        {{"--xs", "60", coiled}, "--xs 60: 第2作動長 xs は荷重長 x1 より短くしてください"},
    };
    // The file has to be the last argument of each case, because the expected message takes its
    // name from there.
    for (const auto& c : cases) {
        std::vector<std::string> args{"--checks"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Run refused = check(args);
        EXPECT_EQ(refused.status, kExitUsage) << c.said;
        EXPECT_EQ(refused.err, "helmaro check: " + c.args.back() + ": " + c.said + ".\n");
        // Cuts off the option and its value up to the first colon and space. What is left is the
        // reason, which the report on standard output must also give.
        const std::string why = std::string(c.said).substr(std::string(c.said).find(": ") + 2);
        EXPECT_NE(refused.out.find(why), std::string::npos) << refused.out;
    }
    // A loop radius is a U hook's: round hooks ignore it, as they take theirs from the coil.
    EXPECT_EQ(check({"--checks", "--loop-radius", "0.5", hooked}).status, kExitPassed);
    // Just above the limit of d/2 = 1 the same option is accepted.
    EXPECT_EQ(check({"--checks", "--hook-radius", "1.01", hooked}).status, kExitPassed);
}

TEST_F(CheckCommand, UsageErrorsCheckNothing)
{
    const std::string passing = compression("ok.Csp", {});
    // The good file stands before the bad name in two of the cases and the output is still empty,
    // so all the arguments are judged before the first file is checked. In spring.Tsp.bak it is
    // the last extension that counts.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"--json"}, {passing, "notes.txt"}, {passing, "spring.Tsp.bak"}, {"--xml", passing}}) {
        const Run run = check(args);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("使い方"), std::string::npos);
    }
}

TEST(CommandLine, HelpVersionAndUnknownArguments)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runCommandLine(std::vector<std::string>{"--version"}, out, err), kExitPassed);
    EXPECT_EQ(out.str(), "Helmaro 2.01\n");

    // Each call appends to the same stream, so it is emptied before the next comparison.
    out.str("");
    EXPECT_EQ(runCommandLine(std::vector<std::string>{"--help"}, out, err), kExitPassed);
    EXPECT_EQ(out.str(), usageText());

    out.str("");
    EXPECT_EQ(runCommandLine(std::vector<std::string>{"check", "--help"}, out, err), kExitPassed);
    EXPECT_EQ(out.str(), usageText());

    out.str("");
    EXPECT_EQ(runCommandLine(std::vector<std::string>{"frobnicate"}, out, err), kExitUsage);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("frobnicate"), std::string::npos);
}

#ifndef _WIN32
// The real program, with no display of any kind in its environment.
struct Finished
{
    // The program's exit status, or -1 if it ended in some other way, such as by a signal.
    int status;
    std::string output;
};

// The arguments are passed to a shell as they stand, so callers put paths in single quotes.
Finished runWithoutDisplay(const std::string& arguments)
{
    // The display variables are removed for the child alone. Standard error is joined to standard
    // output because popen gives back just one stream.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") +
                                HELMARO_EXECUTABLE + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    // Reads until the program closes its end of the pipe; stopping sooner could leave it blocked
    // on a full pipe or ended by a write to a closed one.
    while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, n);
    }
    // pclose waits for the program and gives a wait status, from which the exit code still has to
    // be taken.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(HeadlessProgram, ChecksWithoutADisplay)
{
    const Finished run = runWithoutDisplay("check --json '" + kData + "/example.Tsp'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\"TRatio\":\"48.82\""), std::string::npos) << run.output;

    // The engineering checks through the real program: the worked example's figures, and the
    // record without them exactly as before.
    const Finished checks = runWithoutDisplay("check --json --checks --ends 2 '" + kData + "/example.Csp'");
    EXPECT_EQ(checks.status, 0) << checks.output;
    EXPECT_NE(checks.output.find("\"bucklingDeflection_mm\":{\"value\":27.5392,\"verdict\":\"holds\""),
              std::string::npos)
        << checks.output;
    const Finished plain = runWithoutDisplay("check --json '" + kData + "/example.Csp'");
    // The last two characters of the plain record are its closing brace and newline. Without them
    // it must be an exact prefix of the record with the checks.
    EXPECT_EQ(checks.output.substr(0, plain.output.size() - 2),
              plain.output.substr(0, plain.output.size() - 2))
        << "the record starts as it did, and only gains its checks";
    EXPECT_EQ(plain.output.find("checks"), std::string::npos);
}

#ifdef HELMARO_WITH_GUI
TEST(HeadlessProgram, PrintsADrawingToPdfWithoutADisplay)
{
    const test::ScratchFolder scratch;
    const fs::path folder = scratch.path("");
    const std::string pdf = (folder / "spring.pdf").string();
    // Both kinds of spring are printed to the same path, which is why the file is removed at the
    // end of each round.
    for (const char* spring : {"example.Tsp", "example.Csp"}) {
        const Finished run = runWithoutDisplay("print '" + kData + "/" + spring + "' -o '" + pdf + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        std::ifstream in(pdf, std::ios::binary);
        // Filled with zero bytes beforehand, so if the PDF is missing or too short the comparison
        // fails.
        std::string head(5, '\0');
        in.read(head.data(), 5);
        EXPECT_EQ(head, "%PDF-") << spring;
        EXPECT_GT(fs::file_size(pdf), 10000u) << spring;
        // Without this, a second print that wrote nothing would pass on the first one's file.
        fs::remove(pdf);
    }
    // The failures are, in order, a spring that does not exist, an output folder that does not
    // exist, no -o at all, and a file that is not a spring. The first two name the file's trouble;
    // the last two show the usage.
    const struct
    {
        std::string arguments;
        const char* says;
    } failures[] = {
        {"print '" + (folder / "missing.Tsp").string() + "' -o '" + pdf + "'", "は開けません"},
        {"print '" + kData + "/example.Tsp' -o '" + (folder / "no/such/folder.pdf").string() + "'",
         "を作成できません"},
        {"print '" + kData + "/example.Tsp'", "使い方"},
        {"print notes.txt -o '" + pdf + "'", "使い方"},
    };
    for (const auto& failure : failures) {
        const Finished run = runWithoutDisplay(failure.arguments);
        EXPECT_EQ(run.status, 2) << failure.arguments;
        EXPECT_NE(run.output.find(failure.says), std::string::npos) << run.output;
    }
}

TEST(HeadlessProgram, WindowsWithoutADisplaySayWhyInOneLine)
{
    // Started without arguments, the program would open its windows.
    const Finished run = runWithoutDisplay("");
    EXPECT_EQ(run.status, 1);
    // Both streams are counted together, so a message of the window toolkit's own would also break
    // the one-line rule.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find("helmaro check"), std::string::npos) << run.output;
}
#endif // HELMARO_WITH_GUI
#endif // _WIN32

// --lang chooses the language of the messages wherever it stands before "--"; the JSON keys,
// codes and number texts stay as they are; another name is a usage error.
TEST_F(CheckCommand, LangChoosesTheMessagesLanguage)
{
    std::string bytes = test::contents(std::string(HELMARO_TEST_DATA) + "/example.Csp");
    // The first line holding just 10 is Na, and 2 breaks the rule that asks for 3 or more. The
    // line ends are part of the search so that a 10 inside another number is not taken.
    bytes.replace(bytes.find("\r\n10\r\n"), 6, "\r\n2\r\n");
    const std::string broken = m_folder.write("broken.Csp", bytes);
    // The three runs differ in the place of the option, before or after --json, in its form, with
    // a space or an equals sign, and in the language.
    const Run english = check({"--json", "--lang", "en", broken});
    const Run joined = check({"--lang=en", "--json", broken});
    const Run japanese = check({"--json", "--lang", "ja", broken});
    EXPECT_EQ(english.status, 1);
    EXPECT_EQ(english.out, joined.out);
    EXPECT_NE(english.out.find("\"message\":\"The active coils Na are out of range. Make Na 3 or more.\""),
              std::string::npos)
        << english.out;
    EXPECT_NE(japanese.out.find("有効巻数Naが範囲外です。"), std::string::npos) << japanese.out;
    // The message is the first part that depends on the language, so everything before it, the
    // results and the check's code included, must match exactly.
    EXPECT_EQ(english.out.substr(0, english.out.find("\"message\"")),
              japanese.out.substr(0, japanese.out.find("\"message\"")))
        << "keys, codes and numbers alike";
    const Run wrong = check({"--lang", "fr", broken});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("--lang は ja か en にしてください: fr"), std::string::npos) << wrong.err;
}

} // namespace
} // namespace helmaro

namespace helmaro {
namespace {

// In SI every load, rate, stress and energy of the text report is followed by its kgf figure,
// and is that figure times 9.80665: by the display rule for the calculation's and the
// tolerances' four-decimal figures, to six significant digits for the checks'.
TEST_F(CheckCommand, UnitsSiGiveNewtonsWithTheKgfFigureBeside)
{
    // Group 1 is the SI number, group 2 its unit, group 3 the kgf number and group 4 the kgf unit.
    // The ² and · are several bytes each in UTF-8, which works because they stand outside the
    // square brackets, where a class would match single bytes.
    const std::regex pair(R"(([-0-9.e+]+) (N|N/mm|N/mm²|N·mm) \(([-0-9.e+]+) (kgf|kgf/mm|kgf/mm2|kgf·mm)\))");
    // Needs an entry for each kgf unit in the pattern's last group, since a unit missing here
    // makes at() throw.
    const std::map<std::string, Unit> units{
        {"kgf", Unit::Force}, {"kgf/mm", Unit::Rate}, {"kgf/mm2", Unit::Stress}, {"kgf·mm", Unit::Energy}};
    for (const std::string& file : {kData + "/example.Tsp", kData + "/example.Csp"}) {
        // The two runs differ only in --units, so each kgf figure in the first can be looked up in
        // the second.
        const Run si = check({"--checks", "--units", "si", "--xs", "35", file});
        const Run kgf = check({"--checks", "--xs", "35", file});
        // Status 0 or 1 will do, since a broken design rule does not matter here; a usage error
        // would leave no report to compare.
        ASSERT_LE(si.status, 1) << si.err;
        std::size_t pairs = 0;
        std::istringstream lines(si.out);
        bool inChecks = false;
        for (std::string line; std::getline(lines, line);) {
            // A line indented by exactly two spaces belongs to the calculation or opens a section,
            // and deeper lines belong to the section above them. The flag therefore turns on at
            // the checks' heading and off at the next two-space line, such as the tolerances'
            // heading.
            if (line.starts_with("  ") && !line.starts_with("    ")) {
                inChecks = line.find("工学的な検討") != std::string::npos;
            }
            const bool checkFigure = inChecks && line.starts_with("    ");
            for (std::sregex_iterator at(line.begin(), line.end(), pair), end; at != end; ++at) {
                const std::string n = (*at)[1];
                const std::string shownKgf = (*at)[3];
                ++pairs;
                EXPECT_NE(kgf.out.find(shownKgf + " " + std::string((*at)[4])), std::string::npos)
                    << "the kgf figure is the one shown without --units: " << line;
                if (checkFigure) {
                    // Both figures are rounded to six significant digits. Each rounding can shift
                    // a figure by up to 5 parts in a million, so together they can differ by 1
                    // part in 100000, the margin allowed here.
                    EXPECT_NEAR(std::stod(n), std::stod(shownKgf) * 9.80665, std::fabs(std::stod(n)) * 1e-5)
                        << line;
                } else {
                    // Here the match is exact: the newton text is the one figureIn makes from the
                    // displayed kgf text, not from the unrounded value. Comparing optionals also
                    // fails the test if figureIn gives none.
                    EXPECT_EQ(std::optional(n), figureIn(UnitSystem::Si, units.at((*at)[4]), shownKgf))
                        << line;
                }
            }
        }
        // Without a minimum the loop would pass on a report in which the pattern found nothing.
        EXPECT_GT(pairs, 10u) << si.out;
        // Inside a pair kgf is followed by a bracket, so kgf with a space on both sides would be a
        // load given without its newtons.
        EXPECT_EQ(si.out.find(" kgf "), std::string::npos) << "no load stands in kgf alone";
    }
    EXPECT_EQ(check({"--units", "newton", kData + "/example.Csp"}).status, kExitUsage);
}

} // namespace
} // namespace helmaro
