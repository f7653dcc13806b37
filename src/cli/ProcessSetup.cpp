/*
 * Implements the same two start-up functions twice, for Windows and for POSIX systems, and the
 * build picks one pair.
 */
#include "cli/ProcessSetup.h"

#ifdef _WIN32
#include "core/text/Utf16.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#endif

namespace helmaro {

#ifdef _WIN32

std::vector<std::string> programArguments(int, char**)
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> args;
    // Entry 0 is the program's name. A failed split returns null, which gives an empty list.
    for (int i = 1; wide && i < count; ++i) {
        args.push_back(utf8OfUtf16(wide[i]));
    }
    ::LocalFree(wide);
    return args;
}

void prepareProcess()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    ::SetConsoleOutputCP(CP_UTF8);
}

#else

std::vector<std::string> programArguments(int argc, char** argv)
{
    return {argv + 1, argv + argc};
}

void prepareProcess()
{
    // The signal's default action ends the process; once ignored, the write returns an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
}

#endif

} // namespace helmaro
