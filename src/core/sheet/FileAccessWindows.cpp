#include "core/sheet/FileAccess.h"
#include "core/text/Utf16.h"

#include <algorithm>
#include <string>
#include <windows.h>

namespace helmaro {

namespace {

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
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return {FileProblem::Denied, static_cast<int>(error)};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {FileProblem::NoSpace, static_cast<int>(error)};
    default:
        return {FileProblem::Other, static_cast<int>(error)};
    }
}

FileFailure lastFailure()
{
    return failureOfSystemError(::GetLastError());
}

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
    bool close()
    {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return ::CloseHandle(handle) != 0;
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
    if (::GetFileInformationByHandle(file, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FileFailure{FileProblem::Directory};
    }
    return std::nullopt;
}

std::optional<FileFailure> refuseFolder(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FileFailure{FileProblem::Directory};
    }
    return std::nullopt;
}

std::wstring folderOf(const std::wstring& path)
{
    const std::size_t separator = path.find_last_of(L"/\\");
    if (separator == std::wstring::npos) {
        return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : L".";
    }
    return path.substr(0, separator == 0 ? 1 : separator);
}

std::optional<FileFailure> writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) {
            return lastFailure();
        }
        bytes.remove_prefix(written);
    }
    return std::nullopt;
}

} // namespace

Expected<std::string, FileFailure> readRegularFile(const std::string& path, std::size_t limit)
{
    const std::wstring wide = wideOf(path);
    if (auto folder = refuseFolder(wide)) {
        return Unexpected(*folder);
    }
    FileHandle file(::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return Unexpected(lastFailure());
    }
    if (auto refused = refuseIfNotRegular(file.get())) {
        return Unexpected(*refused);
    }
    LARGE_INTEGER size{};
    ::GetFileSizeEx(file.get(), &size);
    if (static_cast<unsigned long long>(size.QuadPart) > limit) {
        return Unexpected(FileFailure{FileProblem::TooLarge});
    }
    // No more than the limit and one byte more, whatever the size said.
    std::string bytes(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
    std::size_t filled = 0;
    while (filled <= limit) {
        if (filled == bytes.size()) {
            bytes.resize(std::min(limit + 1, bytes.size() * 2 + 4096));
        }
        DWORD got = 0;
        const auto room = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1u << 30));
        if (!::ReadFile(file.get(), bytes.data() + filled, room, &got, nullptr)) {
            return Unexpected(lastFailure());
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    if (filled > limit) {
        return Unexpected(FileFailure{FileProblem::TooLarge});
    }
    bytes.resize(filled);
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
        FileHandle old(::CreateFileW(target.c_str(), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (old.valid()) {
            if (auto refused = refuseIfNotRegular(old.get())) {
                return refused;
            }
        } else if (const DWORD error = ::GetLastError();
                   error != ERROR_FILE_NOT_FOUND && oldAttributes != INVALID_FILE_ATTRIBUTES) {
            return failureOfSystemError(error);
        }
    }

    // A new file beside the target, under a short hidden name.
    const std::wstring stem =
        folderOf(target) + L"\\.helmaro-" + std::to_wstring(::GetCurrentProcessId()) + L"-";
    static unsigned counter = 0;
    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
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
    FileHandle file(created);
    const auto failed = [&](FileFailure failure) {
        if (file.valid()) {
            file.close();
        }
        ::DeleteFileW(temporary.c_str());
        return failure;
    };
    if (auto failure = writeAll(file.get(), bytes)) {
        return failed(*failure);
    }
    if (!::FlushFileBuffers(file.get())) {
        return failed(lastFailure());
    }
    if (!file.close()) {
        return failed(lastFailure());
    }
    if (!::MoveFileExW(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return failed(lastFailure());
    }
    if (oldAttributes != INVALID_FILE_ATTRIBUTES) {
        ::SetFileAttributesW(target.c_str(), oldAttributes); // hidden or archived, as it was
    }
    return std::nullopt;
}

bool isDirectory(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(wideOf(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace helmaro
