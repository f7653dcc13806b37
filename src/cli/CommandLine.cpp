/*
 * Takes the command line from raw arguments to an exit status. runCommandLine first removes --lang
 * and puts the chosen language in force, because the help, errors and notices that follow are
 * looked up through translate. runCommand then answers help and version itself, or finds the first
 * argument in kCommands, scans the rest against that row's options and calls the row's function.
 * The same table supplies the usage text, so a row added there is both run and documented. The
 * message builders and usageError are shared with the subcommands, which keeps wording and exit
 * status alike.
 */
#include "cli/CommandLine.h"

#include "cli/CheckCommand.h"
#include "cli/CheckOptions.h"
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

std::string checkOptionHelp()
{
    return std::string(translate(
               "CommandLine",
               "check のオプション:\n"
               "  --json            1 ファイルにつき 1 行の JSON で報告します\n"
               "  -q, --quiet       報告を出さず、終了状態だけを返します\n"
               "  --kind KIND       ばねの種類 tension か compression（拡張子より優先、- には必須）\n"
               "  --checks          工学的な検討（座屈、固有振動数、密着高さ、フック応力、質量など）も\n"
               "                    報告します（終了状態は変わりません）。次の指定はこれと共に:\n")) +
           checkSettingHelp() + unitsHelp();
}

std::string printOptionHelp()
{
    return std::string(translate("CommandLine", "print のオプション:\n"
                                                "  -o OUT.pdf        書き出す PDF（- は標準出力）。必須です\n"
                                                "  --kind KIND       check と同じ\n")) +
           unitsHelp();
}

// The options from checkSettingOptionList() stand between two texts because the second one opens
// with the line that explains them, indented by 20 blanks to the column where the words of an
// option begin.
std::string reportOptionHelp()
{
    return std::string(translate("CommandLine", "report のオプション:\n"
                                                "  -o OUT.pdf        書き出す PDF（- は標準出力）。必須です\n"
                                                "  --kind KIND       check と同じ\n")) +
           checkSettingOptionList() +
           std::string(translate("CommandLine",
                                 "                    工学的な検討の条件。check --checks と同じ\n"
                                 "  --author NAME     PDF の作成者（既定は空）\n")) +
           unitsHelp();
}

// A row gives the name, the options, the function, whether the PDF drawers are needed, the
// synopsis, a fixed help text (empty here) and the function that builds the help.
// QT_TRANSLATE_NOOP only marks a literal for the translators and yields it unchanged, so usageText
// still has to pass the synopsis through translate.
constexpr Command kCommands[] = {
    {"check",
     kCheckOptions,
     runCheck,
     false,
     QT_TRANSLATE_NOOP("CommandLine",
                       "  helmaro check [オプション] [--] FILE...   ばねデータファイルを画面なしで計算し、\n"
                       "                                            設計基準を確かめます\n"),
     {},
     checkOptionHelp},
    {"print",
     kPrintOptions,
     runPrint,
     true,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "  helmaro print [オプション] [--] FILE      ばねデータファイルの図面を PDF に描きます\n"
         "                                            （画面不要）\n"),
     {},
     printOptionHelp},
    {"report",
     kReportOptions,
     runReport,
     true,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "  helmaro report [オプション] [--] FILE     ばねデータファイルの計算書を PDF に描きます\n"
         "                                            （画面不要）\n"),
     {},
     reportOptionHelp},
    {"design",
     kDesignOptions,
     runDesign,
     false,
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "  helmaro design tension|compression [オプション]\n"
         "                                            荷重と寸法の条件を満たすばねを探します\n"),
     {},
     designOptionHelp},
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
        // The help is built at the moment of the call, so it comes in the language then in force;
        // a row without a builder has its fixed text translated instead.
        text += command.madeOptionHelp ? command.madeOptionHelp()
                                       : std::string(translate("CommandLine", command.optionHelp));
    }
    return text + std::string(translate(
                      "CommandLine",
                      "\n"
                      "終了状態: 0 すべて計算でき設計基準を満たす（print と report は PDF を書けた）、\n"
                      "          1 設計基準違反または計算停止あり、\n"
                      "          2 使い方の誤り、読めないファイル、または書けない出力あり\n"
                      "          design は 0 見つかった、1 見つからない、2 使い方の誤り\n"));
}

// Returns kExitUsage so that a caller can report and leave in one statement. With the command
// "design" the message begins "helmaro design: ", with an empty one "helmaro: ", and the whole
// usage follows it on the error stream.
int usageError(std::ostream& err, std::string_view command, const std::string& problem)
{
    err << "helmaro";
    if (!command.empty()) {
        err << ' ' << command;
    }
    err << ": " << problem << "\n\n" << usageText();
    return kExitUsage;
}

std::string optionUsageLine(std::string_view option, std::string_view value, KindsServed kinds,
                            std::string_view words, std::string_view unlessGiven)
{
    constexpr std::size_t kWordsColumn = 20;
    std::string line = "  " + std::string(option) + ' ' + std::string(value);
    // The words start at column 20, or two blanks after a longer option. "  --kind KIND" has 13
    // characters and is padded to 20, while one of 19 would grow to 21.
    line.resize(std::max(line.size() + 2, kWordsColumn), ' ');
    std::string said(words);
    if (kinds == KindsServed::Tension) {
        said = filledIn(translate("CommandLine", "引張りばね: %1"), {said});
    } else if (kinds == KindsServed::Compression) {
        said = filledIn(translate("CommandLine", "圧縮ばね: %1"), {said});
    }
    said += unlessGiven;
    // Lines after the first are moved under the words. The search goes on at at + 1, past the
    // break just handled; the blanks put in hold no break, so the loop ends.
    for (std::size_t at = said.find('\n'); at != std::string::npos; at = said.find('\n', at + 1)) {
        said.insert(at + 1, kWordsColumn, ' ');
    }
    return line + said + '\n';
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

// Needs at least one argument, as front() is read unchecked; runCommandLine makes sure of it. Help
// and version are answered here only as the first argument; after a command name, help is left to
// scanArguments.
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
    // Tested before the options are scanned, so without the drawers even a request for the
    // command's help gets this message. Both drawers must be there for either command.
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
    // No step in the loop head: erase returns the position after what it removed, and only an
    // argument that stays is stepped over.
    for (auto arg = args.begin(); arg != args.end() && *arg != "--";) {
        if (*arg == "--lang" || arg->starts_with("--lang=")) {
            const bool joined = arg->starts_with("--lang=");
            if (!joined && std::next(arg) == args.end()) {
                return Unexpected(std::string(translate("CommandLine", "--lang の値がありません")));
            }
            // The value is copied out before erase destroys it, and a later --lang replaces an
            // earlier one. "--lang=en" is cut after the 7 characters of "--lang=" and takes one
            // argument away; "--lang en" takes two.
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
    // A copy, since takeLanguage erases from it and the span given is read-only.
    std::vector<std::string> args(given.begin(), given.end());
    const auto language = takeLanguage(args);
    // The run speaks the language asked for; a usage error in the name of one is said in the
    // desktop's.
    const TranslatorScope speaking(textsOf(language ? language.value() : desktopLanguage()));
    if (!language) {
        return usageError(err, "", language.error());
    }
    // Reached by a line such as "helmaro --lang en", which has nothing left once the language is
    // taken out.
    if (args.empty()) {
        return usageError(err, "", std::string(translate("CommandLine", "引数がありません")));
    }
    const int status = runCommand(args, CommandContext{out, err, std::move(draw)});
    // A report that never reached its reader (a full disk, a closed pipe) is a failure.
    if (!out.flush()) {
        // A stream keeps its error state, so the one flush at the end also notices a write that
        // failed earlier. This status replaces the command's own, even kExitPassed.
        err << cannotWriteStandardOutput() << ".\n";
        return kExitUsage;
    }
    return status;
}

} // namespace helmaro
