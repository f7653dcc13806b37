#include "core/sheet/FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace helmaro {

namespace {

FileProblem problemOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileProblem::Missing;
    case EISDIR:
        return FileProblem::Directory;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileProblem::Denied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileProblem::NoSpace;
    default:
        return FileProblem::Other;
    }
}

FileFailure systemFailure(int error)
{
    return {problemOf(error), error};
}

// Only a regular file is read or replaced: a FIFO would block, a device never ends.
std::optional<FileFailure> refuseIfNotRegular(const struct stat& status)
{
    if (S_ISDIR(status.st_mode)) {
        return FileFailure{FileProblem::Directory};
    }
    if (!S_ISREG(status.st_mode)) {
        return FileFailure{FileProblem::NotRegular};
    }
    return std::nullopt;
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

    // Closes now and says whether the system reported an error (a network file system may
    // report a failed write only here).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new, empty file beside the target, created with the usual permissions for a new file.
// The name is hidden and short, so that it fits wherever the target's name fits.
Expected<std::pair<std::string, int>, FileFailure> createTemporaryBeside(const std::string& target)
{
    const std::string stem = folderOf(target) + "/.helmaro-" + std::to_string(::getpid()) + "-" +
                             std::to_string(static_cast<unsigned long>(std::time(nullptr)) % 1000000) + "-";
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = stem + std::to_string(counter++) + ".tmp";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return std::pair{std::move(name), fd};
        }
        if (errno != EEXIST) {
            return Unexpected(systemFailure(errno));
        }
    }
    return Unexpected(FileFailure{FileProblem::Other, EEXIST});
}

std::optional<FileFailure> writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return systemFailure(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

} // namespace

Expected<std::string, FileFailure> readStream(int fd, std::size_t limit, std::size_t expected)
{
    std::string bytes;
    const std::size_t most = limit == SIZE_MAX ? limit : limit + 1;
    bytes.resize(std::min(most, expected + 1));
    std::size_t filled = 0;
    while (filled < most) {
        if (filled == bytes.size()) {
            bytes.resize(std::min(most, bytes.size() * 2 + 4096)); // longer than it said
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Unexpected(systemFailure(errno));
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

Expected<std::string, FileFailure> readRegularFile(const std::string& path, std::size_t limit)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0) {
        return Unexpected(systemFailure(errno));
    }
    if (auto refused = refuseIfNotRegular(status)) {
        return Unexpected(*refused);
    }
    // Non-blocking, in case the name was replaced by a FIFO since: then the open returns at
    // once and the check below refuses it.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid()) {
        return Unexpected(systemFailure(errno));
    }
    if (::fstat(file.get(), &status) != 0) {
        return Unexpected(systemFailure(errno));
    }
    if (auto refused = refuseIfNotRegular(status)) {
        return Unexpected(*refused);
    }

    return readStream(file.get(), limit, static_cast<std::size_t>(status.st_size));
}

std::optional<FileFailure> replaceFile(const std::string& path, std::string_view bytes)
{
    // Through a link, the file it names is replaced, not the link.
    std::string target = path;
    if (std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
        resolved) {
        target = resolved.get();
    }
    struct stat old
    {
    };
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        return systemFailure(errno);
    }
    if (exists) {
        if (auto refused = refuseIfNotRegular(old)) {
            return refused;
        }
    }

    auto created = createTemporaryBeside(target);
    if (!created) {
        return created.error();
    }
    const std::string temporary = created.value().first;
    FileDescriptor file(created.value().second);
    const auto failed = [&](FileFailure failure) {
        if (file.valid()) {
            file.close();
        }
        ::unlink(temporary.c_str());
        return failure;
    };

    if (exists) {
        // As the old file was; where the system refuses (another owner), the new file keeps
        // what a new file gets.
        (void)::fchmod(file.get(), old.st_mode & 07777);
        if (::fchown(file.get(), old.st_uid, old.st_gid) != 0) {
            (void)::fchmod(file.get(), old.st_mode & 0777);
        }
    }
    if (auto failure = writeAll(file.get(), bytes)) {
        return failed(*failure);
    }
    // A file system that cannot sync this file says EINVAL; every other error means the bytes
    // may not be on the disk.
    if (::fsync(file.get()) != 0 && errno != EINVAL) {
        return failed(systemFailure(errno));
    }
    if (!file.close()) {
        return failed(systemFailure(errno));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return failed(systemFailure(errno));
    }
    // Make the rename itself durable; a folder that cannot be synced changes nothing.
    if (FileDescriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        folder.valid()) {
        (void)::fsync(folder.get());
    }
    return std::nullopt;
}

std::string_view causeOf(FileProblem problem)
{
    switch (problem) {
    case FileProblem::Missing:
        return "見つかりません";
    case FileProblem::Directory:
        return "フォルダです";
    case FileProblem::NotRegular:
        return "通常のファイルではありません";
    case FileProblem::Denied:
        return "アクセスが許可されていません";
    case FileProblem::TooLarge:
        return "文字列の大きさが ﾒﾓ の制限を越えました";
    case FileProblem::NoSpace:
        return "ディスクの空き容量が不足しています";
    case FileProblem::Other:
        break;
    }
    return {};
}

std::string bracketedCause(FileProblem problem)
{
    const std::string_view cause = causeOf(problem);
    return cause.empty() ? std::string() : "（" + std::string(cause) + "）";
}

std::string cannotOpenMessage(std::string_view shownPath, const FileFailure& failure, Detail detail)
{
    if (failure.problem == FileProblem::TooLarge && detail == Detail::AsTheWindowsSayIt) {
        return std::string(causeOf(failure.problem));
    }
    // The windows name only what their design does not cover: what is no file at all.
    const bool named = detail == Detail::EveryCause || failure.problem == FileProblem::Directory ||
                       failure.problem == FileProblem::NotRegular;
    return "ﾌｧｲﾙ " + std::string(shownPath) + " は開けません" +
           (named ? bracketedCause(failure.problem) : "");
}

std::string cannotCreateMessage(std::string_view shownPath, const FileFailure& failure)
{
    const bool named = failure.problem == FileProblem::NoSpace || failure.problem == FileProblem::Directory ||
                       failure.problem == FileProblem::NotRegular;
    return "ﾌｧｲﾙ " + std::string(shownPath) + " を作成できません" +
           (named ? bracketedCause(failure.problem) : "");
}

} // namespace helmaro
