/*
 * Reads, replaces and compares files through Win32 calls, taking UTF-8 paths and turning them into
 * UTF-16 first. A read opens the file, checks through the handle that it is a disk file, then
 * passes the handle to a C library descriptor for readStream. A replacement first checks the
 * existing target, then writes and commits a temporary file in the same folder, closes it and
 * moves it over the target; that order keeps the old content in place until the new bytes are
 * complete. Win32 failures are translated from GetLastError and C library failures from errno,
 * both into FileFailure. File identity is compared by volume and file index, not by name.
 */
#include "core/sheet/FileAccess.h"
#include "core/sheet/SystemErrors.h"
#include "core/text/Utf16.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

namespace helmaro {

namespace {

// Keeps the Windows code in systemError, also for codes that fall through to Other, so that field
// is not an errno value when the failure comes from here.
FileFailure failureOfSystemError(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
        return {FileProblem::Missing, static_cast<int>(error)};
    case ERROR_ACCESS_DENIED:
    // Another program holding the file open or locked is reported like missing permission.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return {FileProblem::Denied, static_cast<int>(error)};
    case ERROR_WRITE_PROTECT:
        return {FileProblem::ReadOnlyFileSystem, static_cast<int>(error)};
    case ERROR_FILENAME_EXCED_RANGE:
        return {FileProblem::NameTooLong, static_cast<int>(error)};
    case ERROR_CANT_RESOLVE_FILENAME:
        return {FileProblem::LinkLoop, static_cast<int>(error)};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {FileProblem::NoSpace, static_cast<int>(error)};
    default:
        return {FileProblem::Other, static_cast<int>(error)};
    }
}

// Call it directly after the failing Win32 call, since a later call may overwrite the thread's
// last error.
FileFailure lastFailure()
{
    return failureOfSystemError(::GetLastError());
}

// Owns one handle and closes it on every return path. INVALID_HANDLE_VALUE marks the empty state,
// and copying is disabled because two owners would close the same handle twice.
class FileHandle
{
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle()
    {
        if (valid()) {
            ::CloseHandle(m_handle);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    // Gives up ownership: the object becomes empty, its destructor does nothing, and the caller
    // must see that the handle gets closed.
    HANDLE release()
    {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return handle;
    }

private:
    HANDLE m_handle;
};

// Only a file on a disk is read or replaced: a console, a pipe or a device (NUL, COM1) is not.
std::optional<FileFailure> refuseIfNotRegular(HANDLE file)
{
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        return FileFailure{FileProblem::NotRegular};
    }
    BY_HANDLE_FILE_INFORMATION information{};
    // A folder's handle also has the disk type, so the attributes must tell it apart.
    if (::GetFileInformationByHandle(file, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FileFailure{FileProblem::Directory};
    }
    return std::nullopt;
}

std::optional<FileFailure> refuseFolder(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the folder bit included, so without the first test
    // a missing path would pass for a folder.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FileFailure{FileProblem::Directory};
    }
    return std::nullopt;
}

std::wstring folderOf(const std::wstring& path)
{
    // Windows accepts both separators, so the last of either kind ends the folder: "C:\data/a.txt"
    // gives "C:\data".
    const std::size_t separator = path.find_last_of(L"/\\");
    if (separator == std::wstring::npos) {
        return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : L".";
    }
    return path.substr(0, separator == 0 ? 1 : separator);
}

// A descriptor of the C library over a handle, which it then owns, so that reading and writing
// go through the same bounded loops as everywhere (FileAccess.cpp).
int descriptorOf(HANDLE handle, int mode)
{
    // Without _O_BINARY the C library would translate line ends and treat Ctrl-Z as the end of the
    // file, so the bytes would not stay exact.
    return ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), mode | _O_BINARY);
}

} // namespace

Expected<std::string, FileFailure> readRegularFile(const std::string& path, std::size_t limit)
{
    const std::wstring wide = wideOf(path);
    // Asked before opening, because CreateFileW without backup semantics refuses a folder with
    // "access denied", which would be reported as Denied instead of Directory.
    if (auto folder = refuseFolder(wide)) {
        return Unexpected(*folder);
    }
    // Sharing for writing lets the read succeed while another program has the file open for
    // writing.
    FileHandle file(::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return Unexpected(lastFailure());
    }
    if (auto refused = refuseIfNotRegular(file.get())) {
        return Unexpected(*refused);
    }
    // Only a size hint for readStream; the limit is what bounds the read.
    LARGE_INTEGER size{};
    ::GetFileSizeEx(file.get(), &size);
    const int fd = descriptorOf(file.release(), _O_RDONLY);
    if (fd < 0) {
        return Unexpected(FileFailure{FileProblem::Other});
    }
    auto bytes = readStream(fd, limit, static_cast<std::size_t>(size.QuadPart));
    ::_close(fd);
    return bytes;
}

std::optional<FileFailure> replaceFile(const std::string& path, std::string_view bytes)
{
    const std::wstring target = wideOf(path);
    if (auto folder = refuseFolder(target)) {
        return folder;
    }
    // An existing name must be a file on a disk (NUL or a pipe is not).
    const DWORD oldAttributes = ::GetFileAttributesW(target.c_str());
    {
        // Access 0 asks for neither reading nor writing, so this only inspects the target. The
        // block closes the handle before the move below.
        FileHandle old(::CreateFileW(target.c_str(), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (old.valid()) {
            if (auto refused = refuseIfNotRegular(old.get())) {
                return refused;
            }
            if ((oldAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
                return FileFailure{FileProblem::ReadOnly};
            }
        } else if (const DWORD error = ::GetLastError();
                   error != ERROR_FILE_NOT_FOUND && oldAttributes != INVALID_FILE_ATTRIBUTES) {
            // When the attributes could not be read either, the target counts as new; if its
            // folder is missing, creating the temporary file reports that.
            return failureOfSystemError(error);
        }
    }

    // A new file beside the target, under a short hidden name.
    const std::wstring stem =
        folderOf(target) + L"\\.helmaro-" + std::to_wstring(::GetCurrentProcessId()) + L"-";
    static unsigned counter = 0;
    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    // CREATE_NEW never overwrites an existing file. In process 1234 the first name is
    // ".helmaro-1234-0.tmp"; if it is taken, the next is ".helmaro-1234-1.tmp", up to 100 tries.
    // Any other error ends the search at once.
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = stem + std::to_wstring(counter++) + L".tmp";
        created = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
            return lastFailure();
        }
    }
    if (created == INVALID_HANDLE_VALUE) {
        return FileFailure{FileProblem::Other, ERROR_FILE_EXISTS};
    }
    const int fd = descriptorOf(created, _O_WRONLY);
    const auto failed = [&](FileFailure failure) {
        // The file was created without sharing, so it must be closed before it can be deleted.
        if (fd >= 0) {
            ::_close(fd);
        }
        ::DeleteFileW(temporary.c_str());
        return failure;
    };
    // No descriptor took over the handle, so it is closed by hand, again before the deletion.
    if (fd < 0) {
        ::CloseHandle(created);
        return failed(FileFailure{FileProblem::Other});
    }
    if (auto failure = writeAll(fd, bytes)) {
        return failed(*failure);
    }
    // To the disk, then closed: either may report a failed write.
    if (::_commit(fd) != 0) {
        return failed(failureOfErrno(errno));
    }
    if (::_close(fd) != 0) {
        ::DeleteFileW(temporary.c_str());
        return failureOfErrno(errno);
    }
    // The target's name gets the new content only here; without MOVEFILE_REPLACE_EXISTING the move
    // would fail on an existing target.
    if (!::MoveFileExW(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return failed(lastFailure());
    }
    if (oldAttributes != INVALID_FILE_ATTRIBUTES) {
        ::SetFileAttributesW(target.c_str(), oldAttributes); // hidden or archived, as it was
    }
    return std::nullopt;
}

namespace {

std::optional<BY_HANDLE_FILE_INFORMATION> identityOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (file == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(file, &information)) {
        return std::nullopt;
    }
    return information;
}

std::optional<BY_HANDLE_FILE_INFORMATION> identityOf(const std::string& path)
{
    // Backup semantics allow folders to be opened too, and access 0 needs no permission to read
    // the content.
    FileHandle file(::CreateFileW(wideOf(path).c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return file.valid() ? identityOf(file.get()) : std::nullopt;
}

// A missing identity equals nothing, so two paths that cannot be opened are not the same file.
bool sameIdentity(const std::optional<BY_HANDLE_FILE_INFORMATION>& first,
                  const std::optional<BY_HANDLE_FILE_INFORMATION>& second)
{
    return first && second && first->dwVolumeSerialNumber == second->dwVolumeSerialNumber &&
           first->nFileIndexHigh == second->nFileIndexHigh && first->nFileIndexLow == second->nFileIndexLow;
}

} // namespace

bool isSameFile(const std::string& a, const std::string& b)
{
    return sameIdentity(identityOf(a), identityOf(b));
}

bool isStandardInputFile(const std::string& path)
{
    // Not wrapped in a FileHandle, whose destructor would close the process's standard input.
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    return input != nullptr && input != INVALID_HANDLE_VALUE && ::GetFileType(input) == FILE_TYPE_DISK &&
           sameIdentity(identityOf(input), identityOf(path));
}

bool isDirectory(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(wideOf(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace helmaro
