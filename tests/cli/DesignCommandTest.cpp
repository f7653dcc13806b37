// `helmaro design` through the real program: the springs it lists are the search's, in the same
// order, and each, written into a spring file, checks to the very results it was listed with; a
// requirement nothing meets exits 1 with the reason; usage errors exit 2 and say what is wrong.

#include "JsonRecords.h"
#include "RunProgram.h"
#include "core/calc/CompressionField.h"
#include "core/calc/CompressionFieldTable.h"
#include "core/calc/TensionField.h"
#include "core/calc/TensionFieldTable.h"
#include "core/design/DesignParameters.h"
#include "core/design/SpringDesign.h"
#include "core/sheet/SpringFile.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace helmaro {
namespace {

using test::records;
using test::runHelmaro;

const std::string kData = HELMARO_TEST_DATA;

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The arguments without an option and its value.
std::vector<std::string> without(std::vector<std::string> args, std::string_view option)
{
    const auto at = std::find(args.begin(), args.end(), option);
    if (at != args.end()) {
        args.erase(at, at + 2);
    }
    return args;
}

// The requirement of the first tension worked example, asked with its own loads.
const std::vector<std::string> kTensionExample{"design",   "tension", "--P1",   "2.6467", "--x1",
                                               "60",       "--P2",    "5.3901", "--x2",   "70",
                                               "--od-max", "20",      "--G",    "8000"};
const std::vector<std::string> kCompressionRange{"design",   "compression", "--P1",       "12",       "--x1",
                                                 "35",       "--x0",        "45..55",     "--od-max", "30",
                                                 "--id-min", "8",           "--material", "SWO~"};

template <class Result>
void expectSameList(const std::vector<nlohmann::json>& listed, const DesignReport<Result>& report,
                    const auto& quantities)
{
    ASSERT_EQ(listed.size(), report.candidates.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const Candidate<Result>& c = report.candidates[i];
        const nlohmann::json& record = listed[i];
        EXPECT_EQ(record["index"], i);
        EXPECT_EQ(record["found"], report.found);
        EXPECT_EQ(record["check"], "Passed");
        EXPECT_EQ(record["inputs"]["d"], c.d) << i;
        EXPECT_EQ(record["inputs"]["D2"], c.D2) << i;
        EXPECT_EQ(record["inputs"]["Na"], c.Na) << i;
        ASSERT_EQ(record["results"].size(), c.results.size());
        for (const auto& reached : c.results) {
            EXPECT_EQ(
                record["results"][std::string(quantities[static_cast<std::size_t>(reached.result)].key)],
                reached.text);
        }
    }
}

TEST(DesignCommand, ListsTheSearchsSpringsInItsOrder)
{
    const test::Finished tension = runHelmaro(with(kTensionExample, {"--json"}));
    EXPECT_EQ(tension.status, 0) << tension.err;
    const auto expectedTension =
        designTension({{"", "8000", "20", "", "5"}, HookKind::Round, "", "", "60", "2.6467", "70", "5.3901"});
    expectSameList(records(tension.out), expectedTension.value(), kTensionResultQuantities);

    const test::Finished compression = runHelmaro(with(kCompressionRange, {"--json"}));
    EXPECT_EQ(compression.status, 0) << compression.err;
    const auto expectedCompression =
        designCompression({{"SWO～", "8000", "30", "8", "5"}, "1", "45", "55", "35", "12"});
    ASSERT_GT(expectedCompression.value().found, kShownCandidates) << "the list is cut at 50";
    const auto listed = records(compression.out);
    expectSameList(listed, expectedCompression.value(), kCompressionResultQuantities);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i]["inputs"]["Nt"], "1");
        EXPECT_EQ(listed[i]["inputs"]["x0"], expectedCompression.value().candidates[i].x0);
    }

    const test::Finished table = runHelmaro(kCompressionRange);
    EXPECT_EQ(table.status, 0);
    EXPECT_NE(table.out.find(std::to_string(expectedCompression.value().found) + " 件中 50 件"),
              std::string::npos)
        << table.out;
    EXPECT_EQ(std::count(table.out.begin(), table.out.end(), '\n'), 4 + 50)
        << "heading, what the solid height was judged by, two head lines, 50 rows";
}

// A listed spring typed into its window, here its spring file, gives the listed results and
// breaks no rule.
template <class Field, std::size_t N>
void expectChecksAsListed(const std::string& example, const std::string& extension,
                          const nlohmann::json& record, const std::array<FieldInfo<Field>, N>& fields)
{
    DataSheet sheet = readSpringFile(test::contents(example));
    for (const auto& input : record["inputs"].items()) {
        const std::string symbol = input.key();
        const std::string text = input.value().template get<std::string>();
        if (symbol == "material") {
            ASSERT_TRUE(sheet.replaceLine(*fieldInfo(Field::Material).sheetLine, text));
            continue;
        }
        if (symbol == "hooks") {
            ASSERT_TRUE(sheet.replaceLine(34, text == "round" ? "丸フック" : "Ｕフック等"));
            continue;
        }
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo<Field>& info) {
            return info.quantity && info.quantity->key == symbol && info.sheetLine;
        });
        ASSERT_NE(field, fields.end()) << symbol;
        ASSERT_TRUE(sheet.replaceLine(*field->sheetLine, input.value().template get<std::string>()));
    }
    test::ScratchFolder folder;
    const std::string file = folder.write("candidate" + extension, writeSpringFile(sheet).value());
    const test::Finished check = runHelmaro({"check", "--json", file});
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    const auto checks = records(check.out);
    ASSERT_EQ(checks.size(), 1U) << check.err;
    const nlohmann::json checked = checks.front();
    EXPECT_EQ(checked["check"], "Passed");
    EXPECT_EQ(checked["results"], record["results"]);
}

TEST(DesignCommand, EveryListedSpringChecksToItsListedResults)
{
    // The examples' own x1, x2, G and hooks, so that only the found inputs change.
    const test::Finished tension = runHelmaro(with(kTensionExample, {"--json"}));
    const auto tensionList = records(tension.out);
    ASSERT_FALSE(tensionList.empty());
    for (const nlohmann::json& record : tensionList) {
        expectChecksAsListed(kData + "/example.Tsp", ".Tsp", record, kTensionFields);
    }
    const test::Finished compression = runHelmaro({"design", "compression", "--P1", "2.7435", "--x1", "40",
                                                   "--x0", "50", "--od-max", "20", "--G", "8000", "--json"});
    const auto compressionList = records(compression.out);
    ASSERT_FALSE(compressionList.empty());
    for (const std::size_t i : {std::size_t{0}, compressionList.size() / 2, compressionList.size() - 1}) {
        expectChecksAsListed(kData + "/example.Csp", ".Csp", compressionList[i], kCompressionFields);
    }
}

// A wire whose density the program cannot know (a name of no family it knows) lists no mass,
// as the checks give none: an empty column and null in JSON; the springs are still ranked
// "lightest first", by the volume of their wire.
TEST(DesignCommand, AWireOfUnknownDensityListsNoMass)
{
    const std::vector<std::string> titanium =
        with(kTensionExample, {"--material", "Ti-6Al-4V", "--G", "4000", "--tol", "50", "--sort", "mass"});
    const test::Finished json = runHelmaro(with(titanium, {"--json"}));
    const auto listed = records(json.out);
    ASSERT_FALSE(listed.empty()) << json.err;
    for (const nlohmann::json& record : listed) {
        EXPECT_TRUE(record["mass"].is_null()) << record.dump();
    }
    const test::Finished text = runHelmaro(titanium);
    ASSERT_EQ(text.status, 0) << text.err;
    // The first spring's row has one word fewer than the heads: the mass is left empty.
    const auto words = [&](std::string_view start) {
        const std::size_t at = text.out.find(start) + (start.front() == '\n' ? 1 : 0);
        std::istringstream line(text.out.substr(at, text.out.find('\n', at) - at));
        return std::distance(std::istream_iterator<std::string>(line), std::istream_iterator<std::string>());
    };
    ASSERT_NE(text.out.find("順位"), std::string::npos) << text.out;
    EXPECT_EQ(words("\n   1 ") + 1, words("順位")) << text.out;

    const test::Finished steel = runHelmaro(with(kTensionExample, {"--material", "SWP-B", "--json"}));
    const auto steelList = records(steel.out);
    ASSERT_FALSE(steelList.empty()) << steel.err;
    EXPECT_TRUE(steelList.front()["mass"].is_number()) << "a steel wire's name: steel's density";
}

TEST(DesignCommand, NoSpringFoundExitsOneWithTheReason)
{
    const std::vector<std::string> overloaded{"design", "tension", "--P1", "10", "--x1",     "40",
                                              "--P2",   "20",      "--x2", "60", "--od-max", "8"};
    const test::Finished text = runHelmaro(overloaded);
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.out.find("応力比が上限を超えます"), std::string::npos) << text.out;

    const test::Finished json = runHelmaro(with(overloaded, {"--json"}));
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.out, "") << "no spring, no record";
    EXPECT_NE(json.err.find("応力比が上限を超えます"), std::string::npos) << json.err;
}

TEST(DesignCommand, UsageErrorsExitTwoAndSayWhatIsWrong)
{
    const struct
    {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"design"}, "tension か compression"},
        {{"design", "spiral"}, "不明な引数です: spiral"},
        {{"design", "tension", "--P1", "3", "--x1", "60", "--x2", "70", "--od-max", "20"},
         "--P2 を指定してください"},
        {{"design", "compression", "--P1", "3", "--x1", "40", "--od-max", "20"}, "--x0 を指定してください"},
        {with(kTensionExample, {"--x0", "50"}), "--x0 は compression だけのオプションです"},
        {with(kTensionExample, {"--P2"}), "--P2 の値がありません"},
        // An option where a value belongs: the value is missing, not the option's value unknown.
        {{"design", "tension", "--P1", "--x1", "60", "--P2", "5", "--x2", "70", "--od-max", "20"},
         "--P1 の値がありません"},
        {{"design", "tension", "compression"}, "不明な引数です: compression"},
        {{"design", "tension", "--P1", "3", "--x1", "60", "--P2", "5", "--x2", "70", "--od-max", "20",
          "--material", "steel"},
         "材料「steel」は一覧にありません"},
        {with(kTensionExample, {"--hooks", "u"}), "--U1 を指定してください"},
        {with(kTensionExample, {"--hooks", "square"}), "--hooks は round か u"},
        {with(kTensionExample, {"--tol", "five"}), "--tol: "},
        // An empty value is no default.
        {with(kTensionExample, {"--tol", ""}), "--tol の値が空です"},
        {with(kCompressionRange, {"--solid-margin", ""}), "--solid-margin の値が空です"},
        {{"design", "tension", "--P1", "6", "--x1", "60", "--P2", "5", "--x2", "70", "--od-max", "20"},
         "--P2: "},
        {{"design", "compression", "--P1", "3", "--x1", "40", "--x0", "55..", "--od-max", "20"},
         "45..55 の形"},
        // A space with no room at all contradicts itself.
        {{"design", "compression", "--P1", "3", "--x1", "40", "--x0", "50", "--od-max", "20", "--id-min",
          "20"},
         "--id-min: 最小内径は最大外径より小さくしてください"},
        // A tension spring needs a load at its installed length too.
        {{"design", "tension", "--P1", "0", "--x1", "60", "--P2", "5", "--x2", "70", "--od-max", "20"},
         "--P1: 取付荷重 P1 は正の値にしてください"},
        // Limits, orders and the second working point.
        {with(kTensionExample, {"--sort", "cheapest"}), "--sort は ratio、load、mass、size"},
        {with(kTensionExample, {"--Na-step", "0.3"}), "--Na-step: 有効巻数の刻みは"},
        {with(kTensionExample, {"--D2-step", "0.25"}), "--D2-step: 外径の刻みは 0.1 mm の倍数"},
        {with(kTensionExample, {"--d", "3..2"}), "--d: 線径 d の範囲は細い方から太い方へ"},
        {with(kTensionExample, {"--d", "2.7..2.8"}), "--d: 線径 d の範囲に標準の線径がありません"},
        {with(kTensionExample, {"--d", "..2"}), "--d の範囲は 1.6..2.6 の形"},
        {with(kTensionExample, {"--D2", "30"}), "--D2: コイル外径 D2 は最大外径以下"},
        {with(kTensionExample, {"--solid-margin", "1"}), "--solid-margin は compression だけ"},
        {with(kCompressionRange, {"--x0-max", "60"}), "--x0-max は tension だけ"},
        {with(kCompressionRange, {"--xs", "30"}), "--xs と --Ps の両方を"},
        {with(kCompressionRange, {"--xs", "40", "--Ps", "15"}), "--xs: 第2の作動長 xs は荷重長 x1 より短い"},
        {with(kCompressionRange, {"--xs", "30", "--Ps", "10"}), "--Ps: 第2の荷重 Ps は荷重 P1 より大きく"},
        {with(kCompressionRange, {"--x2", "30", "--P2", "17"}), "--x2 は tension だけのオプションです"},
        {with(kCompressionRange, {"--end-form", "polished"}), "--end-form は unground、ground、hot"},
        {with(kTensionExample, {"--loading", "dynamic"}), "--loading は compression だけのオプションです"},
        {with(kCompressionRange, {"--solid-margin", "-1"}), "--solid-margin: 密着までの余裕は0以上"},
    };
    for (const auto& c : cases) {
        const test::Finished run = runHelmaro(c.args);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_EQ(run.out, "") << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

// Every parameter as its table row states it: a required one left out is named by its option,
// one of a single kind is refused for the other, and the usage gives each option with its
// default or that it is required.
TEST(DesignCommand, TakesEachParameterAsItsRowStatesIt)
{
    const test::Finished help = runHelmaro({"design", "--help"});
    for (const DesignParameter& parameter : kDesignParameters) {
        const std::string option(parameter.option);
        for (const SpringKind kind : {SpringKind::Tension, SpringKind::Compression}) {
            const std::vector<std::string>& example =
                kind == SpringKind::Tension ? kTensionExample : kCompressionRange;
            if (!serves(parameter, kind)) {
                const test::Finished refused = runHelmaro(with(example, {option, "1"}));
                EXPECT_EQ(refused.status, 2) << option;
                EXPECT_NE(refused.err.find(
                              option + " は " +
                              std::string(springKindInfo(kind == SpringKind::Tension ? SpringKind::Compression
                                                                                     : SpringKind::Tension)
                                              .name) +
                              " だけのオプションです"),
                          std::string::npos)
                    << refused.err;
            } else if (parameter.need == Need::Required && !parameter.valueName.empty()) {
                const test::Finished missing = runHelmaro(without(example, option));
                EXPECT_EQ(missing.status, 2) << option;
                EXPECT_NE(missing.err.find(option + " を指定してください"), std::string::npos) << missing.err;
            }
        }
        if (parameter.valueName.empty()) {
            continue; // the long end of a range, given with its short end's option
        }
        const std::size_t line = help.out.find("\n  " + option + " ");
        ASSERT_NE(line, std::string::npos) << option;
        const std::string said = help.out.substr(line, help.out.find("\n  -", line + 1) - line);
        if (parameter.need == Need::Required) {
            EXPECT_NE(said.find("（必須）"), std::string::npos) << said;
        } else if (!parameter.defaultText.empty()) {
            EXPECT_NE(said.find("（既定 " + std::string(parameter.defaultText) + "）"), std::string::npos)
                << said;
        }
    }
    // U hooks make their lengths required.
    const test::Finished uHooks = runHelmaro(with(kTensionExample, {"--hooks", "u", "--U1", "5"}));
    EXPECT_NE(uHooks.err.find("--U2 を指定してください"), std::string::npos) << uHooks.err;
}

// A default stated once: leaving an option out asks what giving its default asks.
TEST(DesignCommand, AnOmittedOptionMeansItsDefault)
{
    for (const DesignParameter& parameter : kDesignParameters) {
        if (parameter.defaultText.empty() || parameter.valueName.empty()) {
            continue;
        }
        const std::vector<std::string>& example =
            serves(parameter, SpringKind::Compression) ? kCompressionRange : kTensionExample;
        const std::vector<std::string> json = with(without(example, parameter.option), {"--json"});
        const test::Finished omitted = runHelmaro(json);
        const test::Finished given =
            runHelmaro(with(json, {std::string(parameter.option), std::string(parameter.defaultText)}));
        EXPECT_EQ(omitted.status, given.status) << parameter.option;
        EXPECT_EQ(omitted.out, given.out) << parameter.option;
    }
}

// Numbers at the edges of what a spring can be: refused with the option named, or answered as
// a limit that limits nothing; every one within a second, never a crash, a hang or a wrong
// "none found".
TEST(DesignCommand, NumbersAtTheEdgesAreAnsweredAtOnce)
{
    const std::vector<std::string> kTension{"design", "tension", "--P1", "2.6467", "--x1",     "60",
                                            "--P2",   "5.3901",  "--x2", "70",     "--od-max", "20"};
    const struct
    {
        std::vector<std::string> args;
        int status;
        const char* says; // what it says, the list's heading or the reason or the usage error
    } cases[] = {
        {with(kTension, {"--d", "1e999"}), 2, "--d: 線径 d は 100 mm 以下"},
        {with(kTension, {"--id-min", "1e30", "--od-max", "1e31"}), 1, "最大外径・最小内径の中に"},
        {with(kTension, {"--od-max", "1e31"}), 0, "条件を満たすばね: "},
        {with(kTension, {"--Na-max", "1e19"}), 0, "条件を満たすばね: 110 件中 50 件"},
        {with(kTension, {"--x0-max", "1e30"}), 0, "条件を満たすばね: 110 件中 50 件"},
        {with(kTension, {"--tol", "100"}), 2, "--tol: 荷重の許容差は 0 以上 100 未満"},
        {with(kTension, {"--tol", "1e30"}), 2, "--tol: 荷重の許容差は 0 以上 100 未満"},
        {{"design", "tension", "--P1", "0.5", "--x1", "100000", "--P2", "1", "--x2", "100100", "--od-max",
          "20"},
         2,
         "--x2: 荷重長 x2 は 100000 mm 以下"},
        {with(kCompressionRange, {"--nt", "1e30"}), 2, "--nt: 座巻数 Nt は 0 以上 100 以下"},
        // Loose requirements whose springs no search can go through in good time.
        {{"design", "tension", "--od-max", "20", "--tol", "99", "--x1", "4000", "--x2", "4100", "--P1", "0.5",
          "--P2", "1"},
         2,
         "--tol: 当てはまりうるばねが多すぎて調べきれません"},
        {with(kTension, {"--P2", "1e9"}), 2, "--P2: 荷重 P2 は 200000 kgf 以下"},
        {with(kCompressionRange, {"--Ps", "1e300", "--xs", "20"}), 2,
         "--Ps: 第2の荷重 Ps は 200000 kgf 以下"},
        {with(kTension, {"--hooks", "u", "--U1", "0", "--U2", "5"}), 2, "--U1: フック長 U1 は正の値"},
        {with(kCompressionRange, {"--solid-margin", "1e30"}), 1, "密着高さまでの余裕が足りません"},
    };
    for (const auto& c : cases) {
        const test::Finished run = runHelmaro(c.args, {.seconds = 5});
        EXPECT_EQ(run.status, c.status) << c.says << run.err;
        EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << c.says << "\n"
                                                                       << run.err << run.out.substr(0, 80);
    }
}

// Each record holds everything the calculation window needs to show the spring again: the
// hook kind and lengths, the material and the shear modulus besides the found dimensions.
TEST(DesignCommand, RecordsHoldAllTheWindowNeedsToReproduceASpring)
{
    const test::Finished tension = runHelmaro(
        with(kTensionExample, {"--hooks", "U", "--U1", "16", "--U2", "16", "--material", "SWP", "--json"}));
    EXPECT_EQ(tension.status, 0) << tension.err;
    const auto tensionList = records(tension.out);
    ASSERT_FALSE(tensionList.empty());
    for (const nlohmann::json& record : tensionList) {
        EXPECT_EQ(record["inputs"]["hooks"], "u");
        EXPECT_EQ(record["inputs"]["U1"], "16");
        EXPECT_EQ(record["inputs"]["U2"], "16");
        EXPECT_EQ(record["inputs"]["material"], "SWP");
        EXPECT_EQ(record["inputs"]["G"], "8000");
    }
    expectChecksAsListed(kData + "/example.Tsp", ".Tsp", tensionList.front(), kTensionFields);

    const test::Finished compression = runHelmaro(with(kCompressionRange, {"--json"}));
    const auto compressionList = records(compression.out);
    ASSERT_FALSE(compressionList.empty());
    EXPECT_EQ(compressionList.front()["inputs"]["material"], "SWO～");
    EXPECT_EQ(compressionList.front()["inputs"]["G"], "8000");
}

// What the command says names what really happened.
TEST(DesignCommand, MessagesNameWhatReallyHappened)
{
    // Millions of turns are too many, not too few.
    std::vector<std::string> feather = kCompressionRange;
    feather[std::find(feather.begin(), feather.end(), "12") - feather.begin()] = "1e-300";
    const test::Finished stiff = runHelmaro(feather);
    EXPECT_EQ(stiff.status, 1);
    // (A load that small shows as 0, reached with so many coils that they pass the loaded length.)
    EXPECT_TRUE(stiff.out.find("有効巻数が多すぎます") != std::string::npos ||
                stiff.out.find("密着高さが荷重長を超えます") != std::string::npos)
        << stiff.out;
    std::vector<std::string> distantLengths = kTensionExample;
    distantLengths[std::find(distantLengths.begin(), distantLengths.end(), "60") - distantLengths.begin()] =
        "1e30";
    distantLengths[std::find(distantLengths.begin(), distantLengths.end(), "70") - distantLengths.begin()] =
        "2e30";
    // Lengths beyond any spring are refused, naming the option.
    const test::Finished distant = runHelmaro(distantLengths);
    EXPECT_EQ(distant.status, 2);
    EXPECT_NE(distant.err.find("--x2: 荷重長 x2 は 100000 mm 以下"), std::string::npos) << distant.err;
    // A modulus so stiff that the initial tension alone passes the loads, whatever the coils.
    std::vector<std::string> rigid = kTensionExample;
    rigid[std::find(rigid.begin(), rigid.end(), "8000") - rigid.begin()] = "1e37";
    const test::Finished tense = runHelmaro(rigid);
    EXPECT_EQ(tense.status, 1);
    EXPECT_NE(tense.out.find("初張力だけで荷重を超えます"), std::string::npos) << tense.out;

    // A range of free lengths without a half millimetre in it tries its own ends.
    std::vector<std::string> narrow = kCompressionRange;
    narrow[std::find(narrow.begin(), narrow.end(), "45..55") - narrow.begin()] = "45.2..45.4";
    const test::Finished ends = runHelmaro(with(narrow, {"--json"}));
    EXPECT_EQ(ends.status, 0) << ends.err;
    for (const nlohmann::json& record : records(ends.out)) {
        EXPECT_TRUE(record["inputs"]["x0"] == "45.2" || record["inputs"]["x0"] == "45.4") << record;
    }

    // With no tolerance the loads, met by almost no quarter turn, are what excludes the springs.
    const test::Finished exact = runHelmaro({"design", "compression", "--P1", "5", "--x1", "30", "--x0", "45",
                                             "--od-max", "15", "--material", "SWP", "--tol", "0"});
    EXPECT_EQ(exact.status, 1);
    EXPECT_NE(exact.out.find("荷重が許容差に収まりません"), std::string::npos) << exact.out;

    // Japanese text ends with the Japanese full stop.
    const test::Finished none = runHelmaro({"design", "tension", "--P1", "10", "--x1", "40", "--P2", "20",
                                            "--x2", "60", "--od-max", "8", "--json"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "helmaro design: 条件を満たすばねは見つかりませんでした: 応力比が上限を超えます。\n");

    // Options that change nothing are named on standard error; the search still runs.
    const test::Finished ignored = runHelmaro(with(kTensionExample, {"--U1", "10", "--P1", "2.6467"}));
    EXPECT_EQ(ignored.status, 0);
    EXPECT_NE(ignored.err.find("--U1"), std::string::npos) << ignored.err;
    EXPECT_NE(ignored.err.find("--P1 が 2 回"), std::string::npos) << ignored.err;
}

// What a designer can say of the order and of the spring itself reaches every listed spring.
TEST(DesignCommand, OrdersAndLimitsShapeTheList)
{
    const auto value = [](const nlohmann::json& text) { return std::stod(text.get<std::string>()); };

    const test::Finished byLoad = runHelmaro(with(kTensionExample, {"--sort", "LOAD", "--json"}));
    EXPECT_EQ(byLoad.status, 0) << byLoad.err;
    const auto loadList = records(byLoad.out);
    ASSERT_GT(loadList.size(), 2u);
    for (std::size_t i = 1; i < loadList.size(); ++i) {
        EXPECT_EQ(loadList[i]["order"], "load");
        EXPECT_LE(loadList[i - 1]["loadError"].get<double>(), loadList[i]["loadError"].get<double>()) << i;
    }
    EXPECT_NE(runHelmaro(with(kTensionExample, {"--sort", "mass"})).out.find("（質量の小さい順）"),
              std::string::npos);

    const test::Finished limited =
        runHelmaro(with(kTensionExample, {"--d", "1.6..2", "--D2-step", "0.5", "--Na-step", "0.5", "--Na-max",
                                          "14", "--json"}));
    EXPECT_EQ(limited.status, 0) << limited.err;
    for (const nlohmann::json& record : records(limited.out)) {
        const double d = value(record["inputs"]["d"]);
        EXPECT_TRUE(d >= 1.6 && d <= 2) << record;
        EXPECT_EQ(std::fmod(value(record["inputs"]["D2"]) * 10, 5), 0) << record;
        EXPECT_EQ(std::fmod(value(record["inputs"]["Na"]) * 2, 1), 0) << record;
        EXPECT_LE(value(record["inputs"]["Na"]), 14) << record;
    }
    const test::Finished shortest = runHelmaro(with(kTensionExample, {"--x0-max", "55", "--json"}));
    for (const nlohmann::json& record : records(shortest.out)) {
        EXPECT_LE(value(record["results"]["x0"]), 55) << record;
    }

    // A second working point and a margin to solid, for compression springs: the margin measured
    // from the solid height of ground ends, (Na + 2 Nt)·d.
    const test::Finished second = runHelmaro(
        {"design",   "compression", "--P1",           "12", "--x1",       "35",     "--x0",  "45..50",
         "--od-max", "20",          "--id-min",       "8",  "--material", "SWP",    "--xs",  "30",
         "--Ps",     "17",          "--solid-margin", "3",  "--end-form", "ground", "--json"});
    EXPECT_EQ(second.status, 0) << second.err;
    const auto secondList = records(second.out);
    ASSERT_FALSE(secondList.empty());
    for (const nlohmann::json& record : secondList) {
        EXPECT_NEAR(value(record["secondLoad"]), 17, 17 * 0.05 + 1e-9) << record;
        const double solid = (value(record["inputs"]["Na"]) + 2 * value(record["inputs"]["Nt"])) *
                             value(record["inputs"]["d"]);
        EXPECT_LE(solid, 30 - 3 + 1e-9) << record;
    }
}

// With a second working point, every spring listed reaches it before its coils close: its
// shortest working length Hs + Sa by the end form, coiling and loading the list states (the checks'
// cautious ones unless given) is at most xs; `check --checks` of the first says the same.
TEST(DesignCommand, ASecondWorkingPointIsReachedBeforeTheCoilsClose)
{
    const std::vector<std::string> asked{"design",   "compression", "--P1",       "2.7435", "--x1", "40",
                                         "--x0",     "50",          "--xs",       "30",     "--Ps", "5.49",
                                         "--od-max", "22",          "--material", "SWP"};
    const test::Finished listed = runHelmaro(asked);
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(
        listed.out.find("密着高さ Hs と最小作動長 Hs+Sa はクローズドエンド（研削なし）、冷間成形、静荷重"
                        "として判定しています。"),
        std::string::npos)
        << listed.out;
    const auto value = [](const nlohmann::json& text) { return std::stold(text.get<std::string>()); };
    const test::Finished json = runHelmaro(with(asked, {"--json"}));
    const auto list = records(json.out);
    ASSERT_FALSE(list.empty());
    for (const nlohmann::json& record : list) {
        const long double d = value(record["inputs"]["d"]);
        const long double Na = value(record["inputs"]["Na"]);
        const long double Dm = value(record["inputs"]["D2"]) - d;
        const long double Hs = (Na + 2 * value(record["inputs"]["Nt"]) + 1.5L) * d; // closed, not ground
        const long double Sa = Na * (0.0015L * Dm * Dm / d + 0.1L * d);             // cold coiled, static
        EXPECT_LE(Hs + Sa, 30 + 1e-9) << record;
    }
    const test::Finished ground = runHelmaro(with(asked, {"--end-form", "ground", "--json"}));
    ASSERT_FALSE(records(ground.out).empty());
    EXPECT_GT(records(ground.out).front()["found"], list.front()["found"]) << "ground ends leave more room";
}

// Fine wire down to 0.08 mm: a spring of a few grams-force in a millimetre and a half.
TEST(DesignCommand, FindsFineWireSprings)
{
    const test::Finished fine = runHelmaro({"design", "compression", "--P1", "0.005", "--x1", "3", "--x0",
                                            "5", "--od-max", "1.5", "--material", "SUS304", "--json"});
    EXPECT_EQ(fine.status, 0) << fine.err;
    std::set<std::string> wires;
    for (const nlohmann::json& record : records(fine.out)) {
        wires.insert(record["inputs"]["d"].get<std::string>());
        EXPECT_GT(record["mass"].get<double>(), 0) << "milligrams still show: " << record;
    }
    EXPECT_TRUE(wires.contains("0.09")) << fine.out;
    EXPECT_TRUE(wires.contains("0.1")) << fine.out;
}

} // namespace
} // namespace helmaro

namespace helmaro {
namespace {

std::vector<std::vector<std::string>> listingRows(const std::string& listing)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) {
            words.push_back(word);
        }
        rows.push_back(std::move(words));
    }
    return rows;
}

// With --units si the loads are typed in newtons and the listing shows the same springs with
// their rates, loads and stresses in N, N/mm and N/mm², each its kgf figure times 9.80665; the
// JSON records are those of the loads in kgf.
TEST(DesignCommand, UnitsSiTakesAndShowsNewtons)
{
    const std::vector<std::string> kgf{"design", "tension", "--P1", "2.6467",   "--x1", "60",         "--P2",
                                       "5.3901", "--x2",    "70",   "--od-max", "20",   "--material", "SWP"};
    std::vector<std::string> si = kgf;
    si[3] = "25.955260555";
    si[7] = "52.858824165";
    si.insert(si.end(), {"--units", "si"});
    const test::Finished inKgf = test::runHelmaro(kgf);
    const test::Finished inSi = test::runHelmaro(si);
    ASSERT_EQ(inKgf.status, 0) << inKgf.err;
    ASSERT_EQ(inSi.status, 0) << inSi.err;
    const auto a = listingRows(inKgf.out);
    const auto b = listingRows(inSi.out);
    ASSERT_EQ(a.size(), b.size());
    // The heads, the units under them, then one row a spring.
    const std::vector<std::string>& heads = a[1];
    EXPECT_EQ(b[2],
              (std::vector<std::string>{"mm", "mm", "巻", "mm", "N/mm", "N", "N", "N/mm²", "%", "%", "g"}));
    EXPECT_EQ(a[2], (std::vector<std::string>{"mm", "mm", "巻", "mm", "kgf/mm", "kgf", "kgf", "kgf/mm2", "%",
                                              "%", "g"}));
    const std::map<std::string, Unit> converted{
        {"k", Unit::Rate}, {"P1", Unit::Force}, {"P2", Unit::Force}, {"τ", Unit::Stress}};
    for (std::size_t row = 3; row < a.size(); ++row) {
        ASSERT_EQ(a[row].size(), heads.size()) << row;
        for (std::size_t column = 0; column < heads.size(); ++column) {
            const auto unit = converted.find(heads[column]);
            EXPECT_EQ(b[row][column], unit == converted.end()
                                          ? a[row][column]
                                          : *figureIn(UnitSystem::Si, unit->second, a[row][column]))
                << heads[column] << " of row " << row;
        }
    }
    const auto json = [](std::vector<std::string> args) {
        args.push_back("--json");
        return test::runHelmaro(args).out;
    };
    EXPECT_EQ(json(si), json(kgf));
}

} // namespace
} // namespace helmaro
