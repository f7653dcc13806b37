// Helmaro's entry point. A headless subcommand runs without Qt: the program links none, so that
// `helmaro check` starts as fast as a plain command. The windows and the drawing that
// `helmaro print` writes live in the GUI module (ui/GuiModule.h), loaded only when they are
// asked for: without arguments, with spring files to open, or when print draws. A build without
// Qt (HELMARO_WITH_QT=OFF, as for Windows today) has check and design only.

#include "cli/CommandLine.h"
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

#include <climits>
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace {

#ifdef HELMARO_WITH_GUI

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
        std::cerr << helmaro::filledIn(
                         helmaro::translate("CommandLine", "helmaro: 画面の部品 %1 を読み込めません"),
                         {helmaro::kGuiModuleName})
                  << (why ? helmaro::filledIn(helmaro::translate("CommandLine", "（%1）"), {why})
                          : std::string())
                  << ".\n";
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

void takePdf(const char* bytes, unsigned long size, void* context)
{
    static_cast<std::string*>(context)->assign(bytes, size);
}

// What print and report draw with: the window module, loaded only when a drawing is asked for.
// It needs Qt, but no display.
helmaro::PdfDrawers pdfDrawers(int argc, char** argv)
{
    const auto drawing = [argc, argv](helmaro::SpringKind kind,
                                      const std::string& sheet) -> std::optional<std::string> {
        const auto entry = guiEntry<helmaro::DrawPdfEntry>(helmaro::kDrawPdfSymbol);
        std::string pdf;
        const int language = helmaro::currentLanguage() == helmaro::Language::English ? 1 : 0;
        if (!entry || entry(argc, argv, language, kind == helmaro::SpringKind::Tension ? 0 : 1, sheet.data(),
                            sheet.size(), takePdf, &pdf) != 0) {
            return std::nullopt;
        }
        return pdf;
    };
    const auto report = [argc, argv](const helmaro::ReportRequest& request) -> std::optional<std::string> {
        const auto entry = guiEntry<helmaro::DrawReportEntry>(helmaro::kDrawReportSymbol);
        std::string pdf;
        if (!entry || entry(argc, argv, &request, takePdf, &pdf) != 0) {
            return std::nullopt;
        }
        return pdf;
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
    const auto entry = guiEntry<helmaro::RunWindowsEntry>(helmaro::kRunWindowsSymbol);
    if (!entry) {
        return 1;
    }
    std::vector<const char*> files;
    for (const std::string& file : args) {
        files.push_back(file.c_str());
    }
    return entry(argc, argv, files.data(), static_cast<int>(files.size()));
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
    helmaro::setLanguage(helmaro::desktopLanguage());
    return runWindows(argc, argv, args);
}
