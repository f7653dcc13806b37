#pragma once

// What a command-line tool prints, standard output and standard error together: the tests read
// the PDFs the program writes with Poppler's tools (pdftotext, pdfinfo, pdffonts).

#include <array>
#include <cstdio>
#include <string>

namespace helmaro::test {

inline std::string toolOutput(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        return output;
    }
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), n);
    }
    ::pclose(pipe);
    return output;
}

} // namespace helmaro::test
