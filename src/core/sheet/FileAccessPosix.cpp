#include "core/sheet/FileAccess.h"
#include "core/sheet/SystemErrors.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <memory>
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
        return failureOfErrno(errno);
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

bool isDirectory(const std::string& path)
{
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace helmaro
