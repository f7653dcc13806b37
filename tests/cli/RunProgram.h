#pragma once

// Runs the real `helmaro` program as a script would: arguments as bytes, no display in its
// environment, standard output and error captured (or standard output sent to a file such
// as /dev/full), and on POSIX systems a hostile world on request: a small file size limit with
// SIGXFSZ ignored, or another user's rights. A program that hangs is killed after `seconds`,
// so a test fails instead of waiting forever. On Windows the arguments go as UTF-16, as a
// shell gives them.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include "core/text/Utf16.h"

#include <cstdio>
#include <thread>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace helmaro::test {

struct RunOptions
{
    std::optional<std::string> stdinData = {};            // what standard input holds; else it is empty
    std::optional<std::string> stdinFile = {};            // a file opened as standard input instead (POSIX)
    std::optional<std::string> stdoutFile = {};           // instead of capturing it
    std::optional<unsigned long long> fileSizeLimit = {}; // bytes; SIGXFSZ is then ignored (POSIX)
    std::optional<std::string> folder = {};               // where it runs; else here
    std::optional<std::string> program = {};              // a copy of the program to run instead
    bool unprivileged = false; // run as "nobody" when the tests run as root, so that permissions bind (POSIX)
    unsigned seconds = 20;
    // Variables set for it, the desktop's language say (POSIX).
    std::vector<std::pair<std::string, std::string>> environment = {};
};

struct Finished
{
    int status = -1; // the exit status, or -1 when a signal ended the program
    int signal = 0;
    std::string out;
    std::string err;
};

#ifdef _WIN32

// One argument of a command line as CommandLineToArgvW splits it back.
inline std::wstring quotedArgument(const std::wstring& arg)
{
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return arg;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

inline std::string drain(HANDLE pipe)
{
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        bytes.append(buffer, got);
    }
    return bytes;
}

// One try at running the program; nothing when it could not be started, with `error` saying why.
inline std::optional<Finished> tryRunHelmaro(const std::vector<std::string>& args, const RunOptions& options,
                                             std::string& error)
{
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    const auto giveUp = [&](const char* what) {
        error = std::string(what) + " failed with error " + std::to_string(::GetLastError());
        for (HANDLE pipe : {outRead, outWrite, errRead, errWrite}) {
            if (pipe != nullptr) {
                ::CloseHandle(pipe);
            }
        }
        return std::nullopt;
    };
    if (!::CreatePipe(&outRead, &outWrite, &inherited, 0) ||
        !::CreatePipe(&errRead, &errWrite, &inherited, 0)) {
        return giveUp("CreatePipe");
    }
    ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);

    // Standard input from a file of its own, removed when the last handle closes.
    wchar_t folder[MAX_PATH + 1];
    wchar_t inputName[MAX_PATH + 1];
    ::GetTempPathW(MAX_PATH + 1, folder);
    HANDLE input = INVALID_HANDLE_VALUE;
    if (::GetTempFileNameW(folder, L"hel", 0, inputName) != 0) {
        input = ::CreateFileW(inputName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                              &inherited, CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    }
    if (input == INVALID_HANDLE_VALUE) {
        return giveUp("making standard input's file");
    }
    if (options.stdinData) {
        DWORD written = 0;
        ::WriteFile(input, options.stdinData->data(), static_cast<DWORD>(options.stdinData->size()), &written,
                    nullptr);
        ::SetFilePointer(input, 0, nullptr, FILE_BEGIN);
    }
    HANDLE output = outWrite;
    if (options.stdoutFile) {
        output = ::CreateFileW(wideOf(*options.stdoutFile).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                               &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    }

    std::wstring command = quotedArgument(wideOf(options.program.value_or(HELMARO_EXECUTABLE)));
    for (const std::string& arg : args) {
        command += L" " + quotedArgument(wideOf(arg));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    const std::wstring workingFolder = options.folder ? wideOf(*options.folder) : std::wstring();
    const bool started =
        ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                         options.folder ? workingFolder.c_str() : nullptr, &startup, &process);
    if (!started) {
        error = "CreateProcessW failed with error " + std::to_string(::GetLastError());
    }
    ::CloseHandle(outWrite);
    ::CloseHandle(errWrite);
    ::CloseHandle(input);
    if (options.stdoutFile) {
        ::CloseHandle(output);
    }
    std::optional<Finished> ran;
    if (started) {
        Finished& finished = ran.emplace();
        std::thread outputs([&] { finished.out = drain(outRead); });
        std::thread errors([&] { finished.err = drain(errRead); });
        if (::WaitForSingleObject(process.hProcess, options.seconds * 1000) == WAIT_TIMEOUT) {
            ::TerminateProcess(process.hProcess, 1); // its pipes close with it
            ::WaitForSingleObject(process.hProcess, INFINITE);
            finished.signal = 1;
        }
        outputs.join();
        errors.join();
        DWORD code = 0;
        ::GetExitCodeProcess(process.hProcess, &code);
        finished.status = finished.signal ? -1 : static_cast<int>(code);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    ::CloseHandle(outRead);
    ::CloseHandle(errRead);
    return ran;
}

// A start that fails (seen once under Wine, while a new prefix was still being set up) is tried
// twice more, each failure said on the tests' standard error; a program that never started is
// reported with status -1 and the reason as its standard error. A run is never repeated.
inline Finished runHelmaro(const std::vector<std::string>& args, const RunOptions& options = {})
{
    std::string error;
    for (int attempt = 1;; ++attempt) {
        if (std::optional<Finished> finished = tryRunHelmaro(args, options, error)) {
            return *finished;
        }
        if (attempt == 3) {
            break;
        }
        std::fprintf(stderr, "helmaro was not started (%s); trying again\n", error.c_str());
        ::Sleep(500);
    }
    Finished notStarted;
    notStarted.err = "helmaro was not started: " + error;
    return notStarted;
}

#else

// Another user may not reach the build folder (a clone in a private temporary folder, mode 0700):
// such a user runs a copy of the program, of its core library and of the window module it loads
// from beside itself for `print`, from a folder anyone may enter, removed afterwards. (The build
// folder's programs also look for their libraries beside themselves.)
class ProgramCopy
{
public:
    ProgramCopy()
    {
        std::string folder = (std::filesystem::temp_directory_path() / "helmaro-program-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) {
            return;
        }
        m_folder = folder;
        ::chmod(m_folder.c_str(), 0755);
        std::error_code error;
        std::filesystem::copy_file(HELMARO_EXECUTABLE, path(), error);
        ::chmod(path().c_str(), 0755);
        // The window module, where the build made one (the program carries its core).
        const std::string module = "helmaro-gui.so";
        const std::filesystem::path built = std::filesystem::path(HELMARO_EXECUTABLE).parent_path() / module;
        if (std::filesystem::exists(built, error)) {
            std::filesystem::copy_file(built, m_folder + "/" + module, error);
            ::chmod((m_folder + "/" + module).c_str(), 0755);
        }
    }
    ~ProgramCopy()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    std::string path() const { return m_folder + "/helmaro"; }

private:
    std::string m_folder;
};

inline Finished runHelmaro(const std::vector<std::string>& args, const RunOptions& options = {})
{
    std::optional<ProgramCopy> copy;
    if (options.unprivileged && ::geteuid() == 0) {
        copy.emplace();
    }
    const std::string program = copy ? copy->path() : options.program.value_or(HELMARO_EXECUTABLE);
    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        return {};
    }
    // Standard input from a file of its own: any size, and no writer to keep alive.
    FILE* input = std::tmpfile();
    if (options.stdinData) {
        std::fwrite(options.stdinData->data(), 1, options.stdinData->size(), input);
        std::rewind(input);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        ::unsetenv("XDG_RUNTIME_DIR"); // Qt would like one, and says so
        for (const auto& [name, value] : options.environment) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        ::dup2(::fileno(input), STDIN_FILENO);
        if (options.stdinFile) {
            const int fd = ::open(options.stdinFile->c_str(), O_RDONLY);
            if (fd < 0 || ::dup2(fd, STDIN_FILENO) < 0) {
                ::_exit(126);
            }
        }
        if (options.folder && ::chdir(options.folder->c_str()) != 0) {
            ::_exit(126);
        }
        if (options.stdoutFile) {
            const int fd = ::open(options.stdoutFile->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, STDOUT_FILENO);
        } else {
            ::dup2(out[1], STDOUT_FILENO);
        }
        ::dup2(err[1], STDERR_FILENO);
        if (options.fileSizeLimit) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(*options.fileSizeLimit),
                               static_cast<rlim_t>(*options.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (options.unprivileged && ::geteuid() == 0) {
            constexpr gid_t kNobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                ::_exit(126);
            }
        }
        ::alarm(options.seconds);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    std::fclose(input);

    Finished finished;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&finished.out, &finished.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
        finished.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        finished.signal = WTERMSIG(status);
    }
    return finished;
}

#endif

} // namespace helmaro::test
