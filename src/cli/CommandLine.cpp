#include "cli/CommandLine.h"

#include "cli/CheckReport.h"
#include "cli/SpringCheck.h"
#include "core/Version.h"
#include "core/sheet/FileAccess.h"
#include "core/sheet/SpringFile.h"

#include <algorithm>
#include <ostream>

namespace helmaro {

namespace {

int usageError(std::ostream& err, const std::string& problem)
{
    err << "helmaro: " << problem << "\n\n" << usageText();
    return kExitUsage;
}

} // namespace

std::string notASpringFileMessage(const std::string& path)
{
    return "拡張子が .Tsp でも .Csp でもありません: " + path;
}

std::string unreadableFileMessage(const std::string& path, const FileFailure& failure)
{
    const std::string message = cannotOpenMessage(path, failure);
    return failure.problem == FileProblem::TooLarge ? path + ": " + message : message;
}

std::string usageText()
{
    return "使い方:\n"
           "  helmaro                          ばね設計の画面を開きます\n"
           "  helmaro check [--json] FILE...   ばねデータファイル（.Tsp 引張りばね、.Csp 圧縮ばね）を\n"
           "                                   画面を開かずに計算し、設計基準を確かめます\n"
           "  helmaro print FILE -o OUT.pdf    ばねデータファイルの図面を PDF に描きます（画面不要）\n"
           "  helmaro --help                   この説明を表示します\n"
           "  helmaro --version                版を表示します\n"
           "\n"
           "check の終了状態: 0 すべて計算でき設計基準を満たす、1 設計基準違反または計算停止あり、\n"
           "                  2 使い方の誤りまたは読めないファイルあり\n"
           "print の終了状態: 0 PDF を書けた、2 使い方の誤り、読めないファイルまたは書けない PDF\n";
}

namespace {

int runCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        return usageError(err, "引数がありません");
    }
    const std::string& command = args.front();
    if (command == "--help" || command == "-h") {
        out << usageText();
        return kExitPassed;
    }
    if (command == "--version") {
        out << "Helmaro " << kShownVersion << '\n';
        return kExitPassed;
    }
    if (command == "check") {
        return runCheck(args.subspan(1), out, err);
    }
    return usageError(err, "不明な引数です: " + command);
}

} // namespace

int runCommandLine(std::span<const std::string> args, std::ostream& out, std::ostream& err)
{
    const int status = runCommand(args, out, err);
    // A report that never reached its reader (a full disk, a closed pipe) is a failure.
    if (!out.flush()) {
        err << "helmaro: 標準出力に書き込めません.\n";
        return kExitUsage;
    }
    return status;
}

int runCheck(std::span<const std::string> args, std::ostream& out, std::ostream& err)
{
    bool json = false;
    bool optionsEnded = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--json") {
            json = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            out << usageText();
            return kExitPassed;
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            return usageError(err, "check の不明なオプションです: " + arg);
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        return usageError(err, "check にはファイルを指定してください");
    }
    for (const std::string& file : files) {
        if (!springKindOfPath(file)) {
            return usageError(err, notASpringFileMessage(file));
        }
    }

    int status = kExitPassed;
    bool reported = false;
    for (const std::string& file : files) {
        const auto bytes = readRegularFile(file, kLargestSpringFile);
        if (!bytes) {
            err << "helmaro check: " << unreadableFileMessage(file, bytes.error()) << ".\n";
            status = std::max(status, kExitUsage);
            continue;
        }
        const SpringCheck check = checkSpringSheet(*springKindOfPath(file), readSpringFile(bytes.value()));
        if (json) {
            out << jsonReport(file, check);
        } else {
            out << (reported ? "\n" : "") << textReport(file, check);
        }
        reported = true;
        if (!check.passed()) {
            status = std::max(status, kExitFailed);
        }
    }
    return status;
}

} // namespace helmaro
