// Helmaro's entry point. A headless subcommand runs without Qt: the program links none, so that
// `helmaro check` starts as fast as a plain command. The windows and the drawing that
// `helmaro print` writes live in the GUI module (ui/GuiModule.h), loaded only when they are
// asked for: without arguments, with spring files to open, or when print or report draws. A
// build without Qt (HELMARO_WITH_QT=OFF) has check and design only. On Windows the same program
// is built twice: helmaro.exe for the console, helmarow.exe (no console window) for the Start
// menu and the spring files a double click opens.

#include "cli/CommandLine.h"
#include "cli/EnglishTexts.h"
#include "cli/ProcessSetup.h"
#include "core/sheet/SpringKind.h"
#include "core/text/Translation.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#ifdef HELMARO_WITH_GUI
#include "ui/GuiModule.h"

#ifdef _WIN32
#include "core/text/Utf16.h"

#include <windows.h>
#else
#include <climits>
#include <dlfcn.h>
#include <unistd.h>
#endif
#endif

namespace {

#ifdef HELMARO_WITH_GUI

// What the system said when the module or an entry point could not be found.
std::string g_loadFailure;

#ifdef _WIN32

std::string systemMessage(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                              FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text ? text : L"", length);
    ::LocalFree(text);
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.')) {
        message.pop_back();
    }
    return message.empty() ? "error " + std::to_string(error) : helmaro::utf8OfUtf16(message);
}

// The GUI module from the program's own folder, by its UTF-16 path. The libraries it needs (Qt's,
// the MinGW-w64 runtime) are looked for in that folder and in the system's, never in the
// current directory or along the PATH, where another Qt may stand.
HMODULE loadGuiModule()
{
    static HMODULE module = [] {
        std::wstring self(MAX_PATH, L'\0');
        for (;;) {
            const DWORD length = ::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
            if (length == 0) {
                g_loadFailure = systemMessage(::GetLastError());
                return HMODULE{};
            }
            if (length < self.size()) {
                self.resize(length);
                break;
            }
            self.resize(self.size() * 2);
        }
        self.erase(self.find_last_of(L"\\/") + 1);
        const std::wstring path = self + helmaro::wideOf(helmaro::kGuiModuleName);
        const HMODULE loaded = ::LoadLibraryExW(
            path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!loaded) {
            g_loadFailure = systemMessage(::GetLastError());
        }
        return loaded;
    }();
    return module;
}

void* entryAddress(const char* symbol)
{
    const HMODULE module = loadGuiModule();
    if (!module) {
        return nullptr;
    }
    void* entry = reinterpret_cast<void*>(::GetProcAddress(module, symbol));
    if (!entry) {
        g_loadFailure = systemMessage(::GetLastError());
    }
    return entry;
}

// A Windows desktop always has a screen.
bool displayAvailable()
{
    return true;
}

#else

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

void* entryAddress(const char* symbol)
{
    void* module = loadGuiModule();
    void* entry = module ? ::dlsym(module, symbol) : nullptr;
    if (!entry) {
        const char* why = ::dlerror();
        g_loadFailure = why ? why : "";
    }
    return entry;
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

#endif

template <class Entry>
Entry guiEntry(const char* symbol)
{
    void* entry = entryAddress(symbol);
    if (!entry) {
        const std::string message =
            helmaro::filledIn(helmaro::translate("CommandLine", "helmaro: 画面の部品 %1 を読み込めません"),
                              {helmaro::kGuiModuleName}) +
            (g_loadFailure.empty()
                 ? std::string()
                 : helmaro::filledIn(helmaro::translate("CommandLine", "（%1）"), {g_loadFailure})) +
            ".";
#ifdef _WIN32
        // Started from the desktop (helmarow.exe), the program has no console to say it on.
        if (!::GetStdHandle(STD_ERROR_HANDLE)) {
            ::MessageBoxW(nullptr, helmaro::wideOf(message).c_str(), L"Helmaro", MB_OK | MB_ICONERROR);
        }
#endif
        std::cerr << message << '\n';
    }
    return reinterpret_cast<Entry>(entry);
}

helmaro::GuiRequest guiRequest(helmaro::GuiTask task, int argc, char** argv)
{
    helmaro::GuiRequest request;
    request.task = task;
    request.argc = argc;
    request.argv = argv;
    request.language = helmaro::currentLanguage();
    return request;
}

// Asks the module for a drawing or a report, in the language of the command.
std::optional<std::string> drawnPdf(const helmaro::GuiRequest& request)
{
    const auto entry = guiEntry<helmaro::GuiEntry>(helmaro::kGuiEntrySymbol);
    std::string pdf;
    if (!entry || entry(&request, &pdf) != 0) {
        return std::nullopt;
    }
    return pdf;
}

// What print and report draw with: the window module, loaded only when a drawing is asked for.
// It needs Qt, but no display.
helmaro::PdfDrawers pdfDrawers(int argc, char** argv)
{
    const auto drawing = [argc, argv](const helmaro::ReportRequest& spring) -> std::optional<std::string> {
        helmaro::GuiRequest request = guiRequest(helmaro::GuiTask::Drawing, argc, argv);
        request.spring = spring;
        return drawnPdf(request);
    };
    const auto report = [argc, argv](const helmaro::ReportRequest& request) -> std::optional<std::string> {
        helmaro::GuiRequest asked = guiRequest(helmaro::GuiTask::Report, argc, argv);
        asked.spring = request;
        return drawnPdf(asked);
    };
    return {drawing, report};
}

int runWindows(int argc, char** argv, const std::vector<std::string>& args)
{
    if (!displayAvailable()) {
        std::cerr
            << helmaro::translate(
                   "CommandLine",
                   "helmaro: 画面がありません（DISPLAY も WAYLAND_DISPLAY も未設定）。画面なしで使えるのは "
                   "helmaro check、helmaro design、helmaro print と helmaro report です。")
            << '\n';
        return 1;
    }
    const auto entry = guiEntry<helmaro::GuiEntry>(helmaro::kGuiEntrySymbol);
    if (!entry) {
        return 1;
    }
    helmaro::GuiRequest request = guiRequest(helmaro::GuiTask::Windows, argc, argv);
    request.springFiles = args;
    std::string unused;
    return entry(&request, &unused);
}

#else

// Without Qt nothing draws: the command line says so for print and report.
helmaro::PdfDrawers pdfDrawers(int, char**)
{
    return {};
}

int runWindows(int, char**, const std::vector<std::string>&)
{
    std::cerr << helmaro::translate(
                     "CommandLine",
                     "helmaro: この helmaro は画面なしで作られています。使えるのは helmaro check と "
                     "helmaro design です（helmaro --help）。")
              << '\n';
    return helmaro::kExitUsage;
}

#endif

} // namespace

int main(int argc, char** argv)
{
    helmaro::prepareProcess();
    const std::vector<std::string> args = helmaro::programArguments(argc, argv);
    // Spring files alone open in the windows, as a file manager passes them; anything else is
    // a subcommand or a usage error.
    const bool springFiles = std::all_of(args.begin(), args.end(), [](const std::string& arg) {
        return !arg.starts_with('-') && helmaro::springKindOfPath(arg).has_value();
    });
    if (!springFiles) {
        return helmaro::runCommandLine(args, std::cout, std::cerr, pdfDrawers(argc, argv));
    }
    // What is said before the windows choose their language is said in the desktop's.
    const helmaro::TranslatorScope speaking(helmaro::textsOf(helmaro::desktopLanguage()));
    return runWindows(argc, argv, args);
}
