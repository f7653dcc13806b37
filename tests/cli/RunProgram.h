#pragma once

// Runs the real `helmaro` program as a script would: arguments as bytes, no display in its
// environment, standard output and error captured (or standard output sent to a file such
// as /dev/full), and a hostile world on request: a small file size limit with SIGXFSZ
// ignored. A program that hangs is killed after `seconds`, so a test fails instead of
// waiting forever.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace helmaro::test {

struct RunOptions
{
    std::optional<std::string> stdinData;  // what standard input holds; else it is empty
    std::optional<std::string> stdoutFile; // instead of capturing it
    std::optional<rlim_t> fileSizeLimit;   // bytes; SIGXFSZ is then ignored
    std::optional<std::string> folder;     // where it runs; else here
    bool unprivileged = false; // run as "nobody" when the tests run as root, so that permissions bind
    unsigned seconds = 20;
};

struct Finished
{
    int status = -1; // the exit status, or -1 when a signal ended the program
    int signal = 0;
    std::string out;
    std::string err;
};

inline Finished runHelmaro(const std::vector<std::string>& args, const RunOptions& options = {})
{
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
        ::dup2(::fileno(input), STDIN_FILENO);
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
            const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (options.unprivileged && ::geteuid() == 0) {
            constexpr gid_t kNobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                ::_exit(126);
            }
        }
        ::alarm(options.seconds);
        std::vector<char*> argv{const_cast<char*>(HELMARO_EXECUTABLE)};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(HELMARO_EXECUTABLE, argv.data());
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

} // namespace helmaro::test
