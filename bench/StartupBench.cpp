// Start-up against a bare Qt window: starts the program and the reference in turn, each time
// measuring the time from exec to the X server's MapNotify of its window titled "Helmaro" (an
// event, not polling) and, a moment later, its peak resident memory; prints the medians and
// their ratios.
//
//   startup_bench [--rounds N] [--settle MS] PROGRAM REFERENCE
//
// It needs an X server without a window manager (on one, the top-level windows are reparented
// and their MapNotify no longer reaches the root window): scripts/bench starts an Xvfb for it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double milliseconds;
    double megabytes;
};

bool titled(Display* display, Window window)
{
    char* name = nullptr;
    const bool match = XFetchName(display, window, &name) && name && std::strcmp(name, "Helmaro") == 0;
    if (name) {
        XFree(name);
    }
    return match;
}

// Waits for the MapNotify of a top-level window titled "Helmaro"; false after 20 s.
bool waitForMap(Display* display)
{
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && titled(display, event.xmap.window)) {
                return true;
            }
        }
        poll(&fd, 1, 100);
    }
    return false;
}

void drain(Display* display)
{
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

Sample run(Display* display, const char* program, int settleMs)
{
    drain(display);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stderr); // Qt's notes on a bare X server
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (!waitForMap(display)) {
        std::fprintf(stderr, "%s never mapped its window\n", program);
        std::exit(1);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    usleep(static_cast<useconds_t>(settleMs) * 1000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {ms, usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 40;
    int settle = 300;
    std::vector<const char*> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--settle") == 0 && i + 1 < argc) {
            settle = std::atoi(argv[++i]);
        } else {
            programs.push_back(argv[i]);
        }
    }
    if (programs.size() != 2) {
        std::fprintf(stderr, "usage: startup_bench [--rounds N] [--settle MS] PROGRAM REFERENCE\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_bench: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<double> ms[2];
    std::vector<double> mb[2];
    run(display, programs[0], settle); // a first run of each warms the file cache
    run(display, programs[1], settle);
    for (int round = 0; round < rounds; ++round) {
        for (int which = 0; which < 2; ++which) {
            // Alternate which one goes first, so that neither always follows the other.
            const int p = (round % 2 == 0) ? which : 1 - which;
            const Sample sample = run(display, programs[p], settle);
            ms[p].push_back(sample.milliseconds);
            mb[p].push_back(sample.megabytes);
        }
    }
    const double time[2] = {median(ms[0]), median(ms[1])};
    const double memory[2] = {median(mb[0]), median(mb[1])};
    std::printf("start-up, median of %d: exec to MapNotify, peak RSS %d ms after\n", rounds, settle);
    std::printf("  %-14s %8.1f ms %8.1f MB\n", "helmaro", time[0], memory[0]);
    std::printf("  %-14s %8.1f ms %8.1f MB\n", "bare window", time[1], memory[1]);
    std::printf("  %-14s %8.2f x    %8.2f x\n", "ratio", time[0] / time[1], memory[0] / memory[1]);
    XCloseDisplay(display);
    return 0;
}
