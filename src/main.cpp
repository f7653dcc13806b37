// Helmaro's entry point. A headless subcommand runs without Qt: the program links none, so that
// `helmaro check` starts as fast as a plain command. The windows and `helmaro print` live in
// the GUI module (ui/GuiModule.h), loaded only when they are asked for: without arguments, with
// spring files to open, or for print.

#include "cli/CommandLine.h"
#include "cli/SpringCheck.h"
#include "ui/GuiModule.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The GUI module beside the program (a build folder), else where it is installed relative to
// the program. Its path is the program's own, read from /proc, not the PATH or the arguments.
void* loadGuiModule()
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return nullptr;
    }
    std::string folder(self, static_cast<std::size_t>(length));
    folder.erase(folder.rfind('/'));
    for (const std::string& candidate :
         {folder + "/" + helmaro::kGuiModuleName,
          folder + "/" + HELMARO_GUI_MODULE_FROM_BIN + "/" + helmaro::kGuiModuleName}) {
        if (::access(candidate.c_str(), F_OK) == 0) {
            return ::dlopen(candidate.c_str(), RTLD_LAZY | RTLD_LOCAL);
        }
    }
    return nullptr;
}

template <class Entry>
Entry guiEntry(const char* symbol)
{
    void* module = loadGuiModule();
    void* entry = module ? ::dlsym(module, symbol) : nullptr;
    if (!entry) {
        const char* why = ::dlerror();
        std::cerr << "helmaro: 画面の部品 " << helmaro::kGuiModuleName << " を読み込めません"
                  << (why ? std::string("（") + why + "）" : std::string()) << ".\n";
    }
    return reinterpret_cast<Entry>(entry);
}

bool displayAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // A write beyond the process's file size limit then fails and is reported like a full
    // disk, instead of ending the program in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "print") {
        const auto runPrint = guiEntry<helmaro::RunPrintEntry>(helmaro::kRunPrintSymbol);
        return runPrint ? runPrint(argc, argv) : helmaro::kExitUsage; // needs Qt, but no display
    }
    // Spring files alone open in the windows, as a file manager passes them; anything else is
    // a subcommand or a usage error.
    const bool springFiles = std::all_of(args.begin(), args.end(), [](const std::string& arg) {
        return !arg.starts_with('-') && helmaro::springKindOfPath(arg).has_value();
    });
    if (!springFiles) {
        return helmaro::runCommandLine(args, std::cout, std::cerr);
    }
    if (!displayAvailable()) {
        std::cerr << "helmaro: 画面がありません（DISPLAY も WAYLAND_DISPLAY も未設定）。画面なしで使えるのは "
                     "helmaro check と helmaro print です。\n";
        return 1;
    }
    const auto runWindows = guiEntry<helmaro::RunWindowsEntry>(helmaro::kRunWindowsSymbol);
    if (!runWindows) {
        return 1;
    }
    std::vector<const char*> files;
    for (const std::string& file : args) {
        files.push_back(file.c_str());
    }
    return runWindows(argc, argv, files.data(), static_cast<int>(files.size()));
}
