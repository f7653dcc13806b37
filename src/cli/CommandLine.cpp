#include "cli/CommandLine.h"

#include "cli/CheckCommand.h"
#include "cli/DesignCommand.h"
#include "cli/EnglishTexts.h"
#include "cli/PrintCommand.h"
#include "cli/ReportCommand.h"
#include "core/Version.h"
#include "core/text/Translation.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

namespace helmaro {

namespace {

constexpr Command kCommands[] = {
    {"check", kCheckOptions, runCheck, false,
     QT_TRANSLATE_NOOP("CommandLine",
                       "  helmaro check [オプション] [--] FILE...   ばねデータファイルを画面なしで計算し、\n"
                       "                                            設計基準を確かめます\n"),
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "check のオプション:\n"
         "  --json            1 ファイルにつき 1 行の JSON で報告します\n"
         "  -q, --quiet       報告を出さず、終了状態だけを返します\n"
         "  --kind KIND       ばねの種類 tension か compression（拡張子より優先、- には必須）\n"
         "  --checks          工学的な検討（座屈、固有振動数、密着高さ、フック応力、質量など）も\n"
         "                    報告します（終了状態は変わりません）。次の指定はこれと共に:\n"
         "  --ends N          圧縮ばねの端部条件 1～5（既定 2: ν=1）\n"
         "  --end-form F      端部形状 unground、ground、hot（既定 unground）\n"
         "  --coiling C       cold か hot（既定 cold）\n"
         "  --loading L       static か dynamic（既定 static）\n"
         "  --frequency HZ    加振振動数 Hz（固有振動数の 13 倍則を判定）\n"
         "  --hook-radius MM  引張りばねのフック根元の曲げ半径 mm（既定 線径の 2 倍）\n"
         "  --loop-radius MM  引張りばねの U フックの輪の半径 mm（既定 なし）\n"
         "  --E E             線材の縦弾性係数 kgf/mm2（既定 一覧の材質の値）\n"
         "  --density RHO     線材の密度 g/cm3（既定 一覧の材質の値）\n"
         "  --xs X            圧縮ばねの第 2 の作動長 mm（そこでの荷重と応力、長さの判定）\n")},
    {"print", kPrintOptions, runPrint, true,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "  helmaro print [オプション] [--] FILE      ばねデータファイルの図面を PDF に描きます\n"
         "                                            （画面不要）\n"),
     QT_TRANSLATE_NOOP("CommandLine", "print のオプション:\n"
                                      "  -o OUT.pdf        書き出す PDF（- は標準出力）。必須です\n"
                                      "  --kind KIND       check と同じ\n")},
    {"report", kReportOptions, runReport, true,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "  helmaro report [オプション] [--] FILE     ばねデータファイルの計算書を PDF に描きます\n"
         "                                            （画面不要）\n"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "report のオプション:\n"
                       "  -o OUT.pdf        書き出す PDF（- は標準出力）。必須です\n"
                       "  --kind KIND       check と同じ\n"
                       "  --ends、--end-form、--coiling、--loading、--frequency、--hook-radius、\n"
                       "  --loop-radius、--E、--density、--xs\n"
                       "                    工学的な検討の条件。check --checks と同じ\n"
                       "  --author NAME     PDF の作成者（既定は空）\n")},
    {"design", kDesignOptions, runDesign, false,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "  helmaro design tension|compression [オプション]\n"
         "                                            荷重と寸法の条件を満たすばねを探します\n"),
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "design のオプション:\n"
         "  --P1 P --x1 X     長さ x1 mm で荷重 P1 kgf（必須。引張りばねは取付長と取付荷重）\n"
         "  --P2 P --x2 X     引張りばね: 荷重長 x2 mm で荷重 P2 kgf（必須）\n"
         "  --Ps P --xs X     圧縮ばね: x1 より短い第 2 の作動長 xs mm と荷重 Ps kgf（任意）\n"
         "  --x0 X | A..B     圧縮ばね: 自然長 mm、または A から B までの範囲（必須）\n"
         "  --nt N            圧縮ばね: 座巻数（既定 1）\n"
         "  --od-max D        最大外径 mm（必須）\n"
         "  --id-min D        最小内径 mm\n"
         "  --material NAME   材料（既定 SUS304）。一覧にない名前は --G と共に\n"
         "  --G G             横弾性係数 kgf/mm2（材料の値より優先）\n"
         "  --tol PCT         荷重の許容差 %（既定 5）\n"
         "  --hooks round|u   引張りばね: 丸フックか U フック（既定 round、u には --U1 --U2）\n"
         "  --sort ORDER      並べ方: ratio 応力比、load 荷重の誤差、mass 質量、\n"
         "                    size 外径・自然長（既定 ratio）\n"
         "  --d D | A..B      線径 mm を 1 つ（そのまま使用）、または標準線径の範囲\n"
         "  --D2 D            コイル外径 mm を 1 つ\n"
         "  --D2-step S       コイル外径の刻み mm（0.1 の倍数、既定 0.1）\n"
         "  --Na-step S       有効巻数の刻み 0.25、0.5、1（既定 0.25）\n"
         "  --Na-max N        最大の有効巻数\n"
         "  --x0-max X        引張りばね: 最大の自然長 mm\n"
         "  --solid-margin M  圧縮ばね: 最も短い作動長と密着高さ Hs の間に残す長さ mm（既定 0）\n"
         "  --end-form F、--coiling C、--loading L\n"
         "                    圧縮ばね: 密着高さ Hs と最小作動長 Hs+Sa を判定する端部形状、\n"
         "                    成形、荷重。check --checks と同じ（既定 unground、cold、static）\n"
         "  --json            見つかったばね 1 件につき 1 行の JSON で報告します\n")},
};

} // namespace

std::string usageText()
{
    std::string text(translate("CommandLine",
                               "使い方:\n"
                               "  helmaro                                   ばね設計の画面を開きます\n"));
    for (const Command& command : kCommands) {
        text += translate("CommandLine", command.synopsis);
    }
    text += translate("CommandLine",
                      "  helmaro -h | --help                       この説明を表示します\n"
                      "  helmaro --version                         版を表示します\n"
                      "\n"
                      "FILE は .Tsp（引張りばね）か .Csp（圧縮ばね）のファイル、- は標準入力です。\n"
                      "\n");
    for (const Command& command : kCommands) {
        text += translate("CommandLine", command.optionHelp);
    }
    return text + std::string(translate(
                      "CommandLine",
                      "\n"
                      "終了状態: 0 すべて計算でき設計基準を満たす（print と report は PDF を書けた）、\n"
                      "          1 設計基準違反または計算停止あり、\n"
                      "          2 使い方の誤り、読めないファイル、または書けない出力あり\n"
                      "          design は 0 見つかった、1 見つからない、2 使い方の誤り\n"));
}

int usageError(std::ostream& err, std::string_view command, const std::string& problem)
{
    err << "helmaro";
    if (!command.empty()) {
        err << ' ' << command;
    }
    err << ": " << problem << "\n\n" << usageText();
    return kExitUsage;
}

std::string unknownOptionMessage(const std::string& option)
{
    return std::string(translate("CommandLine", "不明なオプションです: ")) + option;
}

std::string unknownArgumentMessage(const std::string& argument)
{
    return std::string(translate("CommandLine", "不明な引数です: ")) + argument;
}

std::string kindNeededMessage()
{
    return std::string(translate(
        "CommandLine", "標準入力 (-) には --kind tension か --kind compression を指定してください"));
}

std::string notASpringFileMessage(const std::string& path)
{
    return std::string(translate("CommandLine",
                                 "拡張子が .Tsp でも .Csp でもありません（--kind で種類を指定できます）: ")) +
           path;
}

std::string versionText()
{
    return "Helmaro " + std::string(kShownVersion);
}

namespace {

int runCommand(std::span<const std::string> args, const CommandContext& context)
{
    const std::string& name = args.front();
    if (name == "--help" || name == "-h") {
        context.out << usageText();
        return kExitPassed;
    }
    if (name == "--version") {
        context.out << versionText() << '\n';
        return kExitPassed;
    }
    const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                      [&](const Command& c) { return c.name == name; });
    if (command == std::end(kCommands)) {
        return usageError(context.err, "", unknownArgumentMessage(name));
    }
    if (command->needsWindowModule && (!context.draw.drawing || !context.draw.report)) {
        context.err << filledIn(
                           translate("CommandLine",
                                     "helmaro: この helmaro は画面なしで作られているため、%1 は使えません。"),
                           {command->name})
                    << '\n';
        return kExitUsage;
    }
    const auto scanned = scanArguments(args.subspan(1), command->options);
    if (!scanned) {
        return usageError(context.err, command->name, scanned.error());
    }
    if (scanned.value().help) {
        context.out << usageText();
        return kExitPassed;
    }
    return command->run(scanned.value(), context);
}

} // namespace

namespace {

// `--lang ja|en` (or `--lang=en`) before any `--`, taken out of the arguments; the desktop's
// language when it is not given; the usage error for another name.
Expected<Language, std::string> takeLanguage(std::vector<std::string>& args)
{
    std::optional<std::string> named;
    for (auto arg = args.begin(); arg != args.end() && *arg != "--";) {
        if (*arg == "--lang" || arg->starts_with("--lang=")) {
            const bool joined = arg->starts_with("--lang=");
            if (!joined && std::next(arg) == args.end()) {
                return Unexpected(std::string(translate("CommandLine", "--lang の値がありません")));
            }
            named = joined ? arg->substr(7) : *std::next(arg);
            arg = args.erase(arg, joined ? std::next(arg) : std::next(arg, 2));
            continue;
        }
        ++arg;
    }
    if (!named) {
        return desktopLanguage();
    }
    if (const std::optional<Language> language = languageNamed(*named)) {
        return *language;
    }
    return Unexpected(filledIn(translate("CommandLine", "--lang は ja か en にしてください: %1"), {*named}));
}

} // namespace

std::string_view cannotWriteStandardOutput()
{
    return translate("CommandLine", "helmaro: 標準出力に書き込めません");
}

int runCommandLine(std::span<const std::string> given, std::ostream& out, std::ostream& err, PdfDrawers draw)
{
    std::vector<std::string> args(given.begin(), given.end());
    const auto language = takeLanguage(args);
    // The run speaks the language asked for; a usage error in the name of one is said in the
    // desktop's.
    const TranslatorScope speaking(textsOf(language ? language.value() : desktopLanguage()));
    if (!language) {
        return usageError(err, "", language.error());
    }
    if (args.empty()) {
        return usageError(err, "", std::string(translate("CommandLine", "引数がありません")));
    }
    const int status = runCommand(args, CommandContext{out, err, std::move(draw)});
    // A report that never reached its reader (a full disk, a closed pipe) is a failure.
    if (!out.flush()) {
        err << cannotWriteStandardOutput() << ".\n";
        return kExitUsage;
    }
    return status;
}

} // namespace helmaro
