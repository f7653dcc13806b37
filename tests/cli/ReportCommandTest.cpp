// `helmaro report` through the real program, its PDF read back with Poppler's tools as a reader
// would: every input, result and check text as `check --checks --json` gives it, the settings
// it assumed, the document's pages, size, metadata and fonts; a stopped calculation; and the
// failures `print` also meets (a full disk, a device, a FIFO), which keep the old file.

#include "RunProgram.h"
#include "core/calc/CompressionCalc.h"
#include "core/calc/TensionCalc.h"
#include "core/checks/EngineeringChecks.h"
#include "support/ScratchFolder.h"
#include "support/ToolOutput.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>

namespace helmaro {
namespace {

using test::runHelmaro;

const std::string kData = HELMARO_TEST_DATA;

using test::toolOutput;

std::vector<std::string> tokens(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Whether a line of the text begins with `head` and holds `rest` after it, each in order, word
// for word.
bool hasRow(const std::string& text, const std::vector<std::string>& head,
            const std::vector<std::string>& rest)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = tokens(line);
        if (words.size() < head.size() || !std::equal(head.begin(), head.end(), words.begin())) {
            continue;
        }
        auto at = words.begin() + static_cast<std::ptrdiff_t>(head.size());
        bool all = true;
        for (const std::string& word : rest) {
            at = std::find(at, words.end(), word);
            if (at == words.end()) {
                all = false;
                break;
            }
        }
        if (all) {
            return true;
        }
    }
    return false;
}

std::string withoutBreaks(std::string text)
{
    std::erase(text, '\n');
    return text;
}

// The figure of a check as the reports show it, six significant digits.
std::string figure(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

const Quantity* resultQuantity(const std::string& kind, const std::string& key)
{
    const auto find = [&](const auto& table) -> const Quantity* {
        for (const Quantity& quantity : table) {
            if (quantity.key == key) {
                return &quantity;
            }
        }
        return nullptr;
    };
    return kind == "tension" ? find(kTensionResultQuantities) : find(kCompressionResultQuantities);
}

const CheckInfo* checkNamed(const std::string& key)
{
    for (const CheckInfo& info : kCheckInfos) {
        if (info.key == key) {
            return &info;
        }
    }
    return nullptr;
}

class ReportCommand : public testing::Test
{
protected:
    std::string path(const std::string& name) const { return m_folder.path(name); }

    // The report of `file` with `options`, its text laid out and its document information.
    struct Read
    {
        test::Finished run;
        std::string text;
        std::string info;
        std::string fonts;
    };
    Read report(const std::string& file, const std::vector<std::string>& options = {}) const
    {
        const std::string pdf = path("report.pdf");
        Read read;
        read.run = runHelmaro(std::vector<std::string>{"report", file, "-o", pdf} + options);
        read.text = toolOutput("pdftotext -layout '" + pdf + "' -");
        read.info = toolOutput("pdfinfo '" + pdf + "'");
        read.fonts = toolOutput("pdffonts '" + pdf + "'");
        return read;
    }

    test::ScratchFolder m_folder;
};

// The commands in English, asked for by --lang or by the desktop's language: check's report and
// messages, the drawing's fixed labels and the report's texts; the numbers the same as in
// Japanese, and the Japanese desktop (or none) as before.
TEST_F(ReportCommand, CheckAndPrintSpeakTheLanguageAsked)
{
    const std::string tension = kData + "/example.Tsp";
    const std::string compression = kData + "/example.Csp";
    const std::string pdf = path("drawing.pdf");
    const auto drawingText = [&](const std::vector<std::string>& args, const test::RunOptions& options) {
        const test::Finished run = runHelmaro(std::vector<std::string>{"print", "-o", pdf} + args, options);
        EXPECT_EQ(run.status, 0) << run.err;
        return toolOutput("pdftotext -layout '" + pdf + "' -");
    };
    test::RunOptions englishDesktop;
    englishDesktop.environment = {
        {"LANG", "en_GB.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANGUAGE", ""}};
    test::RunOptions japaneseDesktop;
    japaneseDesktop.environment = {
        {"LANG", "ja_JP.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANGUAGE", ""}};

    for (const auto& [args, options] :
         {std::pair(std::vector<std::string>{"--lang", "en", tension}, test::RunOptions{}),
          std::pair(std::vector<std::string>{tension}, englishDesktop)}) {
        const std::string english = drawingText(args, options);
        for (const char* label :
             {"Spring data", "Wire dia.", "Free length", "Nominal size", "PARTS CODE", "ISSUED BY"}) {
            EXPECT_NE(english.find(label), std::string::npos) << label << '\n' << english;
        }
        EXPECT_EQ(english.find("スプリング要目"), std::string::npos) << english;
    }
    const std::string japanese = drawingText({"--lang", "ja", tension}, englishDesktop);
    EXPECT_NE(japanese.find("スプリング要目"), std::string::npos) << japanese;
    EXPECT_NE(drawingText({tension}, japaneseDesktop).find("スプリング要目"), std::string::npos);

    const test::Finished checked = runHelmaro({"check", "--checks", compression}, englishDesktop);
    EXPECT_EQ(checked.status, 0) << checked.err;
    for (const char* text : {"(Compression spring)", "  Mean dia.  ", "Design rules: all met.",
                             "Engineering checks (", "end condition 2"}) {
        EXPECT_NE(checked.out.find(text), std::string::npos) << text << '\n' << checked.out;
    }
    const test::Finished missing = runHelmaro({"check", "--lang", "en", path("none.Csp")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("Cannot open file"), std::string::npos) << missing.err;

    const Read read = report(compression, {"--lang", "en"});
    ASSERT_EQ(read.run.status, 0) << read.run.err;
    for (const char* text : {"Compression spring calculation", "Results and design rules",
                             "Engineering checks", "Load (kgf)", "Design rules: all met."}) {
        EXPECT_NE(read.text.find(text), std::string::npos) << text << '\n' << read.text;
    }
}

// Every input line, result text and check figure of each example file, with the verdicts and
// sources, as check gives them; the rules stated at their rows.
TEST_F(ReportCommand, ReportsWhatCheckGivesToTheDigit)
{
    for (const std::string name : {"example.Tsp", "example.Csp"}) {
        const std::string file = kData + "/" + name;
        const Read read = report(file);
        ASSERT_EQ(read.run.status, 0) << read.run.err;
        EXPECT_EQ(read.run.out, "");
        EXPECT_EQ(read.run.err, "");
        const nlohmann::json record =
            nlohmann::json::parse(runHelmaro({"check", "--checks", "--json", file}).out);

        for (const auto& [key, text] : record["results"].items()) {
            const Quantity* quantity = resultQuantity(record["kind"], key);
            ASSERT_NE(quantity, nullptr) << key;
            EXPECT_TRUE(hasRow(read.text,
                               tokens(std::string(quantity->caption)) + tokens(std::string(quantity->symbol)),
                               {text.get<std::string>()}))
                << name << " " << key << " " << text;
        }
        for (const auto& [key, check] : record["checks"].items()) {
            if (key == "settings") {
                continue;
            }
            const CheckInfo* info = checkNamed(key);
            ASSERT_NE(info, nullptr) << key;
            const std::vector<std::string> value = check["value"].is_null()
                                                       ? std::vector<std::string>{}
                                                       : std::vector<std::string>{figure(check["value"])};
            const std::string verdict = check["verdict"] == "holds"   ? "満たす"
                                        : check["verdict"] == "fails" ? "満たさない"
                                                                      : "参考";
            EXPECT_TRUE(hasRow(read.text, tokens(std::string(info->caption)), value + std::vector{verdict}))
                << name << " " << key;
        }
        EXPECT_TRUE(hasRow(read.text, {"有効巻数", "Na", "10", "巻", "Na", "≧", "3", "満たす"}, {}))
            << read.text;
        EXPECT_TRUE(hasRow(read.text, {"線径", "d", "2", "mm"}, {}));
        EXPECT_NE(read.text.find("設計基準: すべて満たしています。"), std::string::npos);
        EXPECT_NE(read.text.find("EN 13906-1"), std::string::npos);
    }
}

// A document of A4 pages with its title, subject and creator, no author unless
// given, and every font embedded; Poppler reads it without a complaint.
TEST_F(ReportCommand, IsADocumentWithItsMetadataAndFontsEmbedded)
{
    const Read read = report(kData + "/example.Csp");
    ASSERT_EQ(read.run.status, 0) << read.run.err;
    EXPECT_TRUE(hasRow(read.info, {"Title:", "試作ばね", "圧縮ばね計算書"}, {})) << read.info;
    EXPECT_TRUE(hasRow(read.info, {"Subject:", "圧縮ばねの計算書:"}, {})) << read.info;
    EXPECT_TRUE(hasRow(read.info, {"Creator:", "Helmaro", "2.01"}, {})) << read.info;
    EXPECT_TRUE(hasRow(read.info, {"Pages:", "3"}, {})) << read.info;
    EXPECT_TRUE(hasRow(read.info, {"Page", "size:", "595", "x", "842", "pts", "(A4)"}, {})) << read.info;
    EXPECT_EQ(read.info.find("Author:"), std::string::npos) << read.info;
    EXPECT_EQ(read.info.find("rror"), std::string::npos) << read.info;
    EXPECT_NE(read.text.find("1/3"), std::string::npos) << "page n/m";
    EXPECT_NE(read.text.find("3/3"), std::string::npos);

    std::istringstream fonts(read.fonts);
    int embedded = 0;
    for (std::string line; std::getline(fonts, line);) {
        const std::vector<std::string> words = tokens(line);
        if (words.size() >= 7 && (words[words.size() - 5] == "yes" || words[words.size() - 5] == "no")) {
            EXPECT_EQ(words[words.size() - 5], "yes") << line;
            ++embedded;
        }
    }
    EXPECT_GT(embedded, 0) << read.fonts;

    const Read signed_ = report(kData + "/example.Tsp", {"--author", "山田 太郎"});
    EXPECT_TRUE(hasRow(signed_.info, {"Author:", "山田", "太郎"}, {})) << signed_.info;
    EXPECT_TRUE(hasRow(signed_.info, {"Title:", "引張りばね計算書"}, {})) << "a spring without a name";
}

// Text copied out of a document is the file's own: the material "SWO～" is U+FF5E there, not the
// wave dash U+301C that the font draws with the same glyph; so in the drawing.
TEST_F(ReportCommand, CopiedTextKeepsTheFilesCharacters)
{
    const std::string fullWidthTilde = "SWO\xEF\xBD\x9E";
    const std::string waveDash = "SWO\xE3\x80\x9C";
    // The spring alone, without the maker's items beside the example, whose designation the
    // report would name instead of the file's material.
    const std::string file = path("example.Csp");
    std::ofstream(file, std::ios::binary) << test::contents(kData + "/example.Csp");
    const Read read = report(file);
    ASSERT_EQ(read.run.status, 0) << read.run.err;
    EXPECT_NE(read.text.find(fullWidthTilde), std::string::npos) << read.text;
    EXPECT_EQ(read.text.find(waveDash), std::string::npos);
    const std::string drawing = path("drawing.pdf");
    ASSERT_EQ(runHelmaro({"print", kData + "/example.Csp", "-o", drawing}).status, 0);
    const std::string drawn = toolOutput("pdftotext '" + drawing + "' -");
    EXPECT_NE(drawn.find(fullWidthTilde), std::string::npos) << drawn;
    EXPECT_EQ(drawn.find(waveDash), std::string::npos);
}

// The report states what its checks assumed, and its figures follow the same options as check's.
TEST_F(ReportCommand, StatesTheSettingsItsChecksAssumed)
{
    const std::vector<std::string> options = {"--ends", "1", "--end-form", "ground", "--frequency", "30"};
    const std::string file = kData + "/example.Csp";
    const Read read = report(file, options);
    ASSERT_EQ(read.run.status, 0) << read.run.err;
    const std::string text = withoutBreaks(read.text);
    EXPECT_NE(text.find("端部条件 1（一端固定・他端自由、ν=2）、クローズドエンド（研削あり）"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("加振振動数 30 Hz"), std::string::npos);
    const nlohmann::json record = nlohmann::json::parse(
        runHelmaro(std::vector<std::string>{"check", "--checks", "--json", file} + options).out);
    EXPECT_TRUE(hasRow(read.text, tokens("座屈たわみ sK"),
                       {figure(record["checks"]["bucklingDeflection_mm"]["value"]), "mm"}));
    EXPECT_TRUE(hasRow(read.text, tokens("f1 / 加振振動数（13 倍以上）"),
                       {figure(record["checks"]["frequencyRatio"]["value"])}));
}

// A calculation that stopped: the inputs are listed, the stop is named as check names it.
TEST_F(ReportCommand, AStoppedCalculationSaysWhereAndStillListsTheInputs)
{
    std::string bytes = test::contents(kData + "/example.Csp");
    bytes.replace(bytes.find("\r\n2\r\n"), 5, "\r\nabc\r\n");
    const std::string file = m_folder.write("stopped.Csp", bytes);
    const Read read = report(file);
    EXPECT_EQ(read.run.status, 0) << "the report was written";
    EXPECT_NE(read.text.find("計算停止: 線径 d（9行目）の「abc」は数値ではありません。"), std::string::npos)
        << read.text;
    EXPECT_TRUE(hasRow(read.text, {"線径", "d", "abc", "mm", "計算停止"}, {})) << "the row it stopped at";
    EXPECT_TRUE(hasRow(read.text, {"自然長", "x0", "50", "mm"}, {}));
}

// A value no spring can have: the report says where the calculation stopped and why; the
// drawing, which would print the value as it stands, is refused and no file is made.
TEST_F(ReportCommand, AValueNoSpringCanHaveIsNamedAndNotDrawn)
{
    std::string bytes = test::contents(kData + "/example.Csp");
    bytes.replace(bytes.find("\r\n2\r\n"), 5, "\r\n-1\r\n");
    const std::string file = m_folder.write("negative.Csp", bytes);
    const std::string why = "線径 d（9行目）の「-1」は使えません（0 より大きい値にしてください）";
    const Read read = report(file);
    EXPECT_EQ(read.run.status, 0);
    EXPECT_NE(read.text.find("計算停止: " + why + "。"), std::string::npos) << read.text;

    const test::Finished print = runHelmaro({"print", file, "-o", path("drawing.pdf")});
    EXPECT_EQ(print.status, 2);
    EXPECT_EQ(print.err, "helmaro print: 図面を描けません: " + why + ".\n");
    EXPECT_FALSE(std::filesystem::exists(path("drawing.pdf")));
}

// A setting the spring cannot have would print as a message where its figures belong: the
// report is refused with the option named, and no file is made.
TEST_F(ReportCommand, RefusesSettingsTheSpringCannotHave)
{
    const test::Finished run =
        runHelmaro({"report", kData + "/example.Tsp", "--hook-radius", "0.9", "-o", path("report.pdf")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "helmaro report: 計算書を描けません: --hook-radius 0.9: "
                       "フック曲げ半径は線径の半分 d/2 より大きくしてください.\n");
    EXPECT_FALSE(std::filesystem::exists(path("report.pdf")));
}

// Standard input and standard output, as print reads and writes them.
TEST_F(ReportCommand, ReadsAndWritesTheStandardStreams)
{
    test::RunOptions options;
    options.stdinData = test::contents(kData + "/example.Tsp");
    const test::Finished run = runHelmaro({"report", "--kind", "tension", "-o", "-", "-"}, options);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, 5), "%PDF-");
    EXPECT_NE(run.out.find("%%EOF", run.out.size() - 8), std::string::npos);
}

TEST_F(ReportCommand, UsageErrorsNameWhatIsWrong)
{
    const struct
    {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"report", kData + "/example.Csp"}, "ばねデータファイルと -o 出力PDFを指定してください"},
        {{"report", kData + "/example.Csp", "-o", path("r.pdf"), "--ends", "9"}, "--ends は 1 から 5"},
        {{"report", kData + "/example.Csp", "-o", path("r.pdf"), "--loading", "cyclic"},
         "--loading は static"},
        {{"report", kData + "/example.Csp", "-o", path("r.pdf"), "--checks"},
         "不明なオプションです: --checks"},
        {{"report", "-", "-o", path("r.pdf")}, "--kind"},
    };
    for (const auto& c : cases) {
        const test::Finished run = runHelmaro(c.args);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_TRUE(run.err.starts_with("helmaro report: ")) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(path("r.pdf")));
    }
}

// A full disk, a device or a FIFO where the report should go, or a FIFO to read from: refused
// with the cause, the old report kept, nothing left behind, nothing waiting.
TEST_F(ReportCommand, FailuresKeepTheOldReport)
{
    const std::string pdf = path("report.pdf");
    ASSERT_EQ(runHelmaro({"report", kData + "/example.Tsp", "-o", pdf}).status, 0);
    const std::string good = test::contents(pdf);
    ASSERT_EQ(::mkfifo(path("out.pdf").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(path("in.Csp").c_str(), 0600), 0);

    test::RunOptions fourKilobytes;
    fourKilobytes.fileSizeLimit = 4096;
    const struct
    {
        std::vector<std::string> args;
        test::RunOptions options;
        std::string says;
    } cases[] = {
        {{"report", kData + "/example.Csp", "-o", pdf},
         fourKilobytes,
         "helmaro report: ﾌｧｲﾙ " + pdf + " を作成できません（ディスクの空き容量が不足しています）.\n"},
        {{"report", kData + "/example.Csp", "-o", "/dev/full"},
         {},
         "helmaro report: ﾌｧｲﾙ /dev/full を作成できません（通常のファイルではありません）.\n"},
        {{"report", kData + "/example.Csp", "-o", path("out.pdf")},
         {},
         "helmaro report: ﾌｧｲﾙ " + path("out.pdf") + " を作成できません（通常のファイルではありません）.\n"},
        {{"report", path("in.Csp"), "-o", pdf}, {}, "通常のファイルではありません"},
    };
    for (const auto& c : cases) {
        const test::Finished run = runHelmaro(c.args, c.options);
        EXPECT_EQ(run.status, 2) << c.says << " signal " << run.signal;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(test::contents(pdf), good);
    }
    EXPECT_EQ(m_folder.names(), (std::vector<std::string>{"in.Csp", "out.pdf", "report.pdf"}));
}

} // namespace
} // namespace helmaro

namespace helmaro {
namespace {

// What the maker reads first: the particulars table of the grade in newtons with the kgf figure beside
// each load, rate and stress, the same figures `check --checks --units si` gives; the loads
// table; the JSON records and the spring file as without --units.
TEST_F(ReportCommand, TheParticularsInNewtonsAreWhatCheckReports)
{
    const std::string file = path("example.Csp");
    const std::string bytes = test::contents(kData + "/example.Csp");
    std::ofstream(file, std::ios::binary) << bytes;
    const Read read = report(file, {"--grade", "2", "--units", "si", "--end-form", "ground"});
    ASSERT_EQ(read.run.status, 0) << read.run.err;
    EXPECT_NE(read.text.find("1. 要目表（2級）"), std::string::npos) << read.text;
    const test::Finished checked =
        runHelmaro({"check", "--checks", "--units", "si", "--end-form", "ground", file});
    ASSERT_EQ(checked.status, 0) << checked.err;
    // The load at x1: 2.7435 kgf × 9.80665, ±10 % of it (Na 10), in both.
    EXPECT_NE(checked.out.find("26.9045 N (2.7435 kgf)  ±2.69 N (0.2743 kgf)"), std::string::npos)
        << checked.out;
    EXPECT_TRUE(
        hasRow(read.text, tokens("指定長さのときの荷重 P1"), {"26.9045", "N", "(2.7435", "kgf)", "±2.69"}))
        << read.text;
    EXPECT_TRUE(hasRow(read.text, tokens("ばね定数 k"), {"2.69", "N/mm", "(0.2743", "kgf/mm)", "参考値"}));
    EXPECT_TRUE(hasRow(read.text, tokens("コイル外径 D2"), {"20", "mm", "±0.4"}));
    EXPECT_TRUE(hasRow(read.text, tokens("自由長 x0"), {"50", "mm", "参考値"}));
    EXPECT_TRUE(hasRow(read.text, tokens("総巻数"), {"12", "参考値"}));
    EXPECT_TRUE(hasRow(read.text, tokens("コイル外側面の傾き"), {"2.5", "以下"})) << "0.05 × x0, ground ends";
    EXPECT_TRUE(hasRow(read.text, tokens("材料"), {"SWO～"}));
    // The loads table: at x1 the window's load and stress, in N and N/mm² with kgf beside.
    EXPECT_TRUE(hasRow(read.text, tokens("指定長さ x1"),
                       {"40", "26.9045", "(2.7435)", "10", "179.1361", "(18.2668)"}))
        << read.text;
    EXPECT_NE(read.text.find("応力はワールの修正係数 κ = 1.1621 を含みます。"), std::string::npos);

    const test::Finished kgf = runHelmaro({"check", "--checks", "--json", file});
    const test::Finished si = runHelmaro({"check", "--checks", "--json", "--units", "si", file});
    EXPECT_EQ(si.out, kgf.out) << "the records keep the program's units";
    EXPECT_EQ(test::contents(file), bytes) << "the spring file is read only";
    EXPECT_EQ(runHelmaro({"report", file, "-o", path("r.pdf"), "--units", "N"}).status, 2);
}

// The example's maker's items beside it come with it: the material as ordered in the title block
// and the particulars table, the coiling direction.
TEST_F(ReportCommand, TheMakersItemsBesideTheSpringComeWithIt)
{
    const Read read = report(kData + "/example.Csp", {"--grade", "2", "--units", "si"});
    ASSERT_EQ(read.run.status, 0) << read.run.err;
    EXPECT_EQ(read.run.err, "");
    EXPECT_TRUE(hasRow(read.text, tokens("材料"), {"SWO-A"})) << read.text;
    EXPECT_TRUE(hasRow(read.text, tokens("巻方向"), {"右巻"}));
    EXPECT_TRUE(hasRow(read.text, {"SWO-A"}, {})) << "the title block's material";
}

// The drawing in SI: its data table's loads and rate in N with the kgf figure beside, its
// lengths as ever, one page as ever.
TEST_F(ReportCommand, TheDrawingInNewtonsKeepsItsForm)
{
    const std::string pdf = path("drawing.pdf");
    const test::Finished run = runHelmaro({"print", "--units", "si", "-o", pdf, kData + "/example.Tsp"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = toolOutput("pdftotext -layout '" + pdf + "' -");
    for (const char* row : {"25.9553N (2.6467kgf)", "52.8588N (5.3901kgf)", "2.69N/mm (0.2743kgf/mm)",
                            "15.1934N (1.5493kgf)", "60mm", "10巻"}) {
        EXPECT_NE(text.find(row), std::string::npos) << row << '\n' << text;
    }
    EXPECT_TRUE(hasRow(toolOutput("pdfinfo '" + pdf + "'"), {"Pages:", "1"}, {}));
    ASSERT_EQ(runHelmaro({"print", "-o", pdf, kData + "/example.Tsp"}).status, 0);
    EXPECT_NE(toolOutput("pdftotext -layout '" + pdf + "' -").find("2.6467kgf"), std::string::npos);
    EXPECT_EQ(runHelmaro({"print", "--units", "", "-o", pdf, kData + "/example.Tsp"}).status, 2);
}

} // namespace
} // namespace helmaro
