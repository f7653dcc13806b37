// The headless commands, as whole processes: `helmaro check` of 1000 spring files against the
// bare start of the same program (`helmaro --version`), and `helmaro print` of one page and
// `helmaro report` of a two-page calculation report against Qt writing a blank page. Prints
// medians and ratios.
//
//   command_bench HELMARO BARE_PDF DATA_FOLDER [ROUNDS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Returns the wall time in milliseconds from just before the fork until the child has been reaped,
// so process creation, loading and exit all count. args[0] is both the program's path and its
// argv[0]; execv does not search PATH for it.
double runOnce(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        // execv wants non-const pointers, hence the cast. They point into args, which therefore
        // has to stay unchanged until the exec.
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Discarding the child's output keeps it out of the printed figures and keeps terminal
        // speed out of the timing.
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stdio flushing that the
        // child inherited from the parent.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(const std::vector<std::string>& args, int rounds)
{
    std::vector<double> times;
    runOnce(args); // warm the file cache
    for (int i = 0; i < rounds; ++i) {
        times.push_back(runOnce(args));
    }
    std::sort(times.begin(), times.end());
    // For an even count this is the upper of the two middle values: with 20 rounds, index 10, the
    // 11th smallest.
    return times[times.size() / 2];
}

std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void line(const char* what, double ms)
{
    std::printf("  %-34s %8.2f ms\n", what, ms);
}

void ratio(double value)
{
    std::printf("  %-34s %8.2f x\n", "ratio", value);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: command_bench HELMARO BARE_PDF DATA_FOLDER [ROUNDS]\n");
        return 2;
    }
    const std::string helmaro = argv[1];
    const std::string barePdf = argv[2];
    const fs::path data = argv[3];
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 20;

    // 1000 files: the two examples with the wire diameter varied, so every one is computed.
    const fs::path folder = fs::temp_directory_path() / ("helmaro-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string examples[2] = {contents(data / "example.Tsp"), contents(data / "example.Csp")};
    std::vector<std::string> check{helmaro, "check"};
    for (int i = 0; i < 1000; ++i) {
        std::string bytes = examples[i % 2];
        const std::string d = "\r\n2\r\n";
        // The line breaks on both sides make this match a whole line holding just 2, not the 2 in
        // 20. For i = 7 the new line reads 1.640000; the diameters run from 1.5 to 2.48 and repeat
        // every 50 files.
        bytes.replace(bytes.find(d), d.size(), "\r\n" + std::to_string(1.5 + (i % 50) * 0.02) + "\r\n");
        const fs::path file = folder / ("spring" + std::to_string(i) + (i % 2 ? ".Csp" : ".Tsp"));
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a child reads it.
        std::ofstream(file, std::ios::binary) << bytes;
        check.push_back(file.string());
    }

    // All 1000 paths go to one process, so its start-up is paid once per run.
    const double checkMs = median(check, rounds);
    const double versionMs = median({helmaro, "--version"}, rounds);
    const double printMs = median(
        {helmaro, "print", (data / "example.Tsp").string(), "-o", (folder / "a.pdf").string()}, rounds);
    const double reportMs = median(
        {helmaro, "report", (data / "example.Csp").string(), "-o", (folder / "r.pdf").string()}, rounds);
    const double bareMs = median({barePdf, (folder / "b.pdf").string()}, rounds);
    // Has to follow the last measurement: the check reads its springs here and the PDFs are
    // written here.
    fs::remove_all(folder);

    std::printf("headless commands, median of %d runs\n", rounds);
    line("helmaro check, 1000 files", checkMs);
    line("helmaro --version (process start)", versionMs);
    ratio(checkMs / versionMs);
    line("helmaro print, one page", printMs);
    line("Qt writing a blank PDF page", bareMs);
    ratio(printMs / bareMs);
    line("helmaro report, two pages", reportMs);
    // The two-page report is divided by the same one-page blank PDF time as the print.
    ratio(reportMs / bareMs);
    return 0;
}
