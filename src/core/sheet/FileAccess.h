#pragma once

// The program's only disk access for spring files and drawings, shared by the windows and the
// headless commands. Paths are bytes as the system gives them, so a name that is not valid
// UTF-8 still opens and is written under exactly that name; on Windows they are UTF-8, used as
// the UTF-16 names the system keeps (FileAccessPosix.cpp, FileAccessWindows.cpp).
//
// Reading is bounded and never blocks: what is not a regular file (a folder, a FIFO, a
// device, a link to one) is refused before it is opened, and no more than the limit and one
// byte more is ever read. Replacing is all or nothing: the bytes go to a new file in the
// target's folder, every write, the flush to the disk and the close are checked, and only a
// complete file is renamed over the target. On any failure the temporary file is removed and
// the old file stays as it was, byte for byte. Where the folder refuses a new file but the file
// may be written, it is written in place instead, its old bytes written back on any failure
// (CONTRIBUTING.md says what each way guarantees). A file its owner made read-only is never
// replaced.

#include "core/text/Expected.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace helmaro {

enum class FileProblem
{
    Missing,    // no such file, or no such folder on its path
    Directory,  // a folder where a file was meant
    NotRegular, // a FIFO, a device or a socket
    Denied,     // no permission, or a read-only file system
    TooLarge,   // longer than the reader's limit
    NoSpace,    // the disk, the quota or the process's file size limit is full
    ReadOnly,   // a file its owner made read-only (no write permission for the owner)
    ReadOnlyFileSystem,
    LinkLoop,    // symbolic links that name each other, or too many in a row
    NameTooLong, // longer than the file system allows
    Other,       // any other system error
};

struct FileFailure
{
    FileProblem problem;
    int systemError = 0; // errno, when the system reported one
};

// The whole file, at most `limit` bytes.
Expected<std::string, FileFailure> readRegularFile(const std::string& path, std::size_t limit);

// Creates the file or replaces it with `bytes`. A link is followed, so the file it names is
// replaced, or made where it names none yet; the replaced file's permissions are kept, a new
// one gets the usual permissions for a new file. Returns the failure, or nothing when the file
// now holds exactly `bytes`.
std::optional<FileFailure> replaceFile(const std::string& path, std::string_view bytes);

// Whether the path names a folder (through a link, the folder it names).
bool isDirectory(const std::string& path);

// Whether both paths name one existing file (through links, and as hard links of one file).
bool isSameFile(const std::string& a, const std::string& b);
// Whether `path` names the file that standard input reads (a file, not a pipe or a terminal).
bool isStandardInputFile(const std::string& path);

// Everything from a descriptor (standard input), at most `limit` bytes; `expected` is a
// guess of the size, to read in one go.
Expected<std::string, FileFailure> readStream(int fd, std::size_t limit, std::size_t expected = 0);

// All of `bytes` to a descriptor (standard output), every write checked.
std::optional<FileFailure> writeStream(int fd, std::string_view bytes);

// The cause of a failure in the user's words ("見つかりません"); empty for an unknown one. And
// the same in brackets, to follow a message ("（見つかりません）"), or nothing.
std::string_view causeOf(FileProblem problem);
// The stable code of a read's failure for scripts: "missing", "directory", "not-regular",
// "denied", "too-large", "link-loop", "name-too-long", else "unreadable".
std::string_view failureCode(FileProblem problem);
std::string bracketedCause(FileProblem problem);

// What the user reads, with `shownPath` where the message names the file: "ﾌｧｲﾙ … は開けません"
// and "ﾌｧｲﾙ … を作成できません". The windows keep their designed texts and add the cause in
// brackets only for what their design does not cover (something that is no file, a full disk);
// a file over the sheet's limit gets the sheet's own message, which names no file. The
// commands name every cause.
enum class Detail
{
    AsTheWindowsSayIt,
    EveryCause,
};
std::string cannotOpenMessage(std::string_view shownPath, const FileFailure& failure,
                              Detail detail = Detail::AsTheWindowsSayIt);
// A command refuses to write its output over its input.
std::string sameAsInputMessage(std::string_view shownOutput);
std::string cannotCreateMessage(std::string_view shownPath, const FileFailure& failure,
                                Detail detail = Detail::AsTheWindowsSayIt);

} // namespace helmaro
