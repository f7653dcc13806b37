#pragma once

// What the program sets up before it reads an argument, the same on every system it runs on:
// the arguments as UTF-8, and standard streams that carry bytes unchanged.

#include <string>
#include <vector>

namespace helmaro {

// The arguments after the program's name. On POSIX systems they are the bytes given; on Windows
// they are read as the UTF-16 the system keeps and turned into UTF-8, so that a file name
// outside the ANSI code page opens and a JSON record shows it.
std::vector<std::string> programArguments(int argc, char** argv);

// POSIX: a write beyond the process's file size limit then fails and is reported like a full
// disk, instead of ending the program in the middle of a save. Windows: standard input and
// output in binary mode (a report's line ends and a PDF's bytes pass unchanged), and the
// console shows UTF-8.
void prepareProcess();

} // namespace helmaro
