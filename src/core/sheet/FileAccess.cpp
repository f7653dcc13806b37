/*
 * Reads and writes whole streams through file descriptors, and words the failures for users and
 * reports. Every system error passes through failureOfErrno, which reduces it to a FileProblem and
 * keeps the errno value beside it. One table then gives each problem its report code and its
 * cause, and the message functions decide whether that cause is added to their sentence.
 */
#include "core/sheet/FileAccess.h"

#include "core/sheet/SystemErrors.h"
#include "core/text/Translation.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>
#include <utility>

namespace helmaro {

// Several errors share a problem: a path that runs through something that is no folder counts as
// missing, and an exceeded quota or file size limit counts as no space.
FileFailure failureOfErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return {FileProblem::Missing, error};
    case EISDIR:
        return {FileProblem::Directory, error};
    case EACCES:
    case EPERM:
        return {FileProblem::Denied, error};
    case EROFS:
        return {FileProblem::ReadOnlyFileSystem, error};
    case ELOOP:
        return {FileProblem::LinkLoop, error};
    case ENAMETOOLONG:
        return {FileProblem::NameTooLong, error};
    case ENOSPC:
#ifdef EDQUOT
    // Not every platform defines this error.
    case EDQUOT:
#endif
    case EFBIG:
        return {FileProblem::NoSpace, error};
    default:
        return {FileProblem::Other, error};
    }
}

// write may take fewer bytes than offered, so what it took is removed from the front and the loop
// goes on with the rest. A call interrupted by a signal is repeated. After a failure, part of the
// bytes may already be written.
std::optional<FileFailure> writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // A descriptor takes at most an int's worth of bytes at once on Windows.
        const auto chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
        const auto written = ::write(fd, bytes.data(), chunk);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failureOfErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

Expected<std::string, FileFailure> readStream(int fd, std::size_t limit, std::size_t expected)
{
    std::string bytes;
    // One byte more than the limit is read, which tells a stream of exactly the limit from a
    // longer one. At SIZE_MAX the addition would wrap to 0.
    const std::size_t most = limit == SIZE_MAX ? limit : limit + 1;
    // The spare byte leaves room for the read that finds the end: with 10 bytes expected the
    // buffer has 11, the first read can fill 10 and the next returns 0 without the buffer growing.
    bytes.resize(std::min(most, expected + 1));
    std::size_t filled = 0;
    while (filled < most) {
        if (filled == bytes.size()) {
            // Growth also works from a tiny start: an expected size of 0 gives 1 byte, then 4098,
            // capped at most.
            bytes.resize(std::min(most, bytes.size() * 2 + 4096)); // longer than it said
        }
        const auto room = static_cast<unsigned>(std::min<std::size_t>(bytes.size() - filled, 1u << 30));
        const auto got = ::read(fd, bytes.data() + filled, room);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Unexpected(failureOfErrno(errno));
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > limit) {
        return Unexpected(FileFailure{FileProblem::TooLarge});
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<FileFailure> writeStream(int fd, std::string_view bytes)
{
    return writeAll(fd, bytes);
}

namespace {

// Each problem: its stable code in the JSON reports (the problems a read can meet; any other
// reads "unreadable") and its cause in the user's words (Other has none).
struct ProblemInfo
{
    FileProblem problem;
    std::string_view code;
    std::string_view cause;
};

// Each FileProblem needs an entry, since infoOf dereferences the search result without testing for
// the end. An empty code or cause is allowed and handled by the functions below.
constexpr ProblemInfo kProblems[] = {
    {FileProblem::Missing, "missing", QT_TRANSLATE_NOOP("FileAccess", "見つかりません")},
    {FileProblem::Directory, "directory", QT_TRANSLATE_NOOP("FileAccess", "フォルダです")},
    {FileProblem::NotRegular, "not-regular", QT_TRANSLATE_NOOP("FileAccess", "通常のファイルではありません")},
    {FileProblem::Denied, "denied", QT_TRANSLATE_NOOP("FileAccess", "アクセスが許可されていません")},
    {FileProblem::TooLarge, "too-large",
     QT_TRANSLATE_NOOP("FileAccess", "文字列の大きさが ﾒﾓ の制限を越えました")},
    {FileProblem::NoSpace, {}, QT_TRANSLATE_NOOP("FileAccess", "ディスクの空き容量が不足しています")},
    {FileProblem::ReadOnly, {}, QT_TRANSLATE_NOOP("FileAccess", "読み取り専用です")},
    {FileProblem::ReadOnlyFileSystem,
     {},
     QT_TRANSLATE_NOOP("FileAccess", "読み取り専用のファイルシステムです")},
    {FileProblem::LinkLoop, "link-loop",
     QT_TRANSLATE_NOOP("FileAccess", "シンボリックリンクが循環しています")},
    {FileProblem::NameTooLong, "name-too-long", QT_TRANSLATE_NOOP("FileAccess", "ファイル名が長すぎます")},
    {FileProblem::Other, {}, {}},
};

const ProblemInfo& infoOf(FileProblem problem)
{
    return *std::find_if(std::begin(kProblems), std::end(kProblems),
                         [&](const ProblemInfo& info) { return info.problem == problem; });
}

} // namespace

std::string_view causeOf(FileProblem problem)
{
    const std::string_view cause = infoOf(problem).cause;
    // An empty cause skips the translation and stays empty, which bracketedCause takes as the sign
    // to add no brackets.
    return cause.empty() ? cause : translate("FileAccess", cause);
}

std::string_view failureCode(FileProblem problem)
{
    const std::string_view code = infoOf(problem).code;
    // Problems that have no code of their own share this one.
    return code.empty() ? "unreadable" : code;
}

std::string bracketedCause(FileProblem problem)
{
    const std::string_view cause = causeOf(problem);
    return cause.empty() ? std::string() : filledIn(translate("FileAccess", "（%1）"), {cause});
}

std::string cannotOpenMessage(std::string_view shownPath, const FileFailure& failure, Detail detail)
{
    // Here the cause is the whole message, and the path is not mentioned.
    if (failure.problem == FileProblem::TooLarge && detail == Detail::AsTheWindowsSayIt) {
        return std::string(causeOf(failure.problem));
    }
    // The windows name only what their design does not cover: what is no file at all.
    const bool named = detail == Detail::EveryCause || failure.problem == FileProblem::Directory ||
                       failure.problem == FileProblem::NotRegular;
    // With AsTheWindowsSayIt only a folder or a non-regular file gets its cause in brackets; for
    // the rest the sentence ends after the path.
    return filledIn(translate("FileAccess", "ﾌｧｲﾙ %1 は開けません"), {shownPath}) +
           (named ? bracketedCause(failure.problem) : "");
}

std::string sameAsInputMessage(std::string_view shownOutput)
{
    return filledIn(translate("FileAccess", "出力先 %1 は入力のばねデータファイルと同じファイルです"),
                    {shownOutput});
}

std::string cannotCreateMessage(std::string_view shownPath, const FileFailure& failure, Detail detail)
{
    std::string message = filledIn(translate("FileAccess", "ﾌｧｲﾙ %1 を作成できません"), {shownPath});
    // With every cause wanted, Missing needs words of its own, because the general cause would say
    // that the file about to be made was not found.
    if (detail == Detail::EveryCause) {
        // A file to be made is missing only when its folder is.
        return message + (failure.problem == FileProblem::Missing
                              ? std::string(translate("FileAccess", "（フォルダが見つかりません）"))
                              : bracketedCause(failure.problem));
    }
    // The windows name only what their design does not cover.
    const bool named = failure.problem == FileProblem::NoSpace || failure.problem == FileProblem::Directory ||
                       failure.problem == FileProblem::NotRegular || failure.problem == FileProblem::ReadOnly;
    // Problems outside the four listed, such as Missing or Denied, give the plain sentence without
    // a cause.
    return message + (named ? bracketedCause(failure.problem) : "");
}

} // namespace helmaro
