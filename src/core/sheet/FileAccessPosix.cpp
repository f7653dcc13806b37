#include "core/sheet/FileAccess.h"
#include "core/sheet/SystemErrors.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace helmaro {

namespace {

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
            return Unexpected(failureOfErrno(errno));
        }
    }
    return Unexpected(FileFailure{FileProblem::Other, EEXIST});
}

// Where a save lands: the file that a chain of links names, whether or not it exists yet, as
// editors and the shell create the file a dangling link names. A relative link is read from
// its own folder.
Expected<std::string, FileFailure> saveTargetOf(const std::string& path)
{
    constexpr int kMostLinks = 40; // as the kernel allows in one path
    std::string target = path;
    for (int links = 0;; ++links) {
        struct stat status
        {
        };
        if (::lstat(target.c_str(), &status) != 0) {
            if (errno == ENOENT) {
                return target; // made under this name (creating it finds a missing folder)
            }
            return Unexpected(failureOfErrno(errno));
        }
        if (!S_ISLNK(status.st_mode)) {
            return target;
        }
        if (links == kMostLinks) {
            return Unexpected(FileFailure{FileProblem::LinkLoop, ELOOP});
        }
        std::string named(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), named.data(), named.size());
        if (length < 0) {
            return Unexpected(failureOfErrno(errno));
        }
        named.resize(static_cast<std::size_t>(length));
        target = named.starts_with('/') ? named : folderOf(target) + "/" + named;
    }
}

// The largest file whose old bytes a write in place keeps in memory, to put them back.
constexpr std::size_t kMostKeptForWritingInPlace = std::size_t{256} << 20;

// Where the target's folder refuses a new file but the file itself may be written: the new
// bytes are written over the old ones, every step checked, and on any failure the old bytes,
// kept in memory, are written back. Unlike the rename this is not atomic: a crash or a power
// cut half way can leave a mixed file.
std::optional<FileFailure> writeInPlace(const std::string& target, std::string_view bytes)
{
    FileDescriptor file(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid()) {
        return failureOfErrno(errno);
    }
    struct stat status
    {
    };
    if (::fstat(file.get(), &status) != 0) {
        return failureOfErrno(errno);
    }
    if (auto refused = refuseIfNotRegular(status)) {
        return refused;
    }
    const auto old =
        readStream(file.get(), kMostKeptForWritingInPlace, static_cast<std::size_t>(status.st_size));
    if (!old) {
        return old.error();
    }
    const auto writeFromStart = [](int fd, std::string_view content) -> std::optional<FileFailure> {
        if (::lseek(fd, 0, SEEK_SET) != 0) {
            return failureOfErrno(errno);
        }
        if (auto failure = writeAll(fd, content)) {
            return failure;
        }
        if (::ftruncate(fd, static_cast<off_t>(content.size())) != 0) {
            return failureOfErrno(errno);
        }
        if (::fsync(fd) != 0 && errno != EINVAL) {
            return failureOfErrno(errno);
        }
        return std::nullopt;
    };
    if (auto failure = writeFromStart(file.get(), bytes)) {
        (void)writeFromStart(file.get(), old.value());
        return failure;
    }
    if (!file.close()) {
        const FileFailure failure = failureOfErrno(errno);
        if (FileDescriptor again(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
            again.valid()) {
            (void)writeFromStart(again.get(), old.value());
        }
        return failure;
    }
    return std::nullopt;
}

} // namespace

Expected<std::string, FileFailure> readRegularFile(const std::string& path, std::size_t limit)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0) {
        return Unexpected(failureOfErrno(errno));
    }
    if (auto refused = refuseIfNotRegular(status)) {
        return Unexpected(*refused);
    }
    // Non-blocking, in case the name was replaced by a FIFO since: then the open returns at
    // once and the check below refuses it.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid()) {
        return Unexpected(failureOfErrno(errno));
    }
    if (::fstat(file.get(), &status) != 0) {
        return Unexpected(failureOfErrno(errno));
    }
    if (auto refused = refuseIfNotRegular(status)) {
        return Unexpected(*refused);
    }

    return readStream(file.get(), limit, static_cast<std::size_t>(status.st_size));
}

std::optional<FileFailure> replaceFile(const std::string& path, std::string_view bytes)
{
    // Through a link, the file it names is replaced (or made), not the link.
    const auto resolved = saveTargetOf(path);
    if (!resolved) {
        return resolved.error();
    }
    const std::string& target = resolved.value();
    struct stat old
    {
    };
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        return failureOfErrno(errno);
    }
    if (exists) {
        if (auto refused = refuseIfNotRegular(old)) {
            return refused;
        }
        // What its owner made read-only stays so, whoever saves (root could write it).
        if ((old.st_mode & S_IWUSR) == 0) {
            return FileFailure{FileProblem::ReadOnly};
        }
    }

    auto created = createTemporaryBeside(target);
    if (!created) {
        if (exists && created.error().problem == FileProblem::Denied) {
            return writeInPlace(target, bytes);
        }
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
        return failed(failureOfErrno(errno));
    }
    if (!file.close()) {
        return failed(failureOfErrno(errno));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return failed(failureOfErrno(errno));
    }
    // Make the rename itself durable; a folder that cannot be synced changes nothing.
    if (FileDescriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        folder.valid()) {
        (void)::fsync(folder.get());
    }
    return std::nullopt;
}

bool isSameFile(const std::string& a, const std::string& b)
{
    struct stat first
    {
    };
    struct stat second
    {
    };
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool isStandardInputFile(const std::string& path)
{
    struct stat input
    {
    };
    struct stat named
    {
    };
    return ::fstat(STDIN_FILENO, &input) == 0 && S_ISREG(input.st_mode) &&
           ::stat(path.c_str(), &named) == 0 && input.st_dev == named.st_dev && input.st_ino == named.st_ino;
}

bool isDirectory(const std::string& path)
{
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace helmaro
