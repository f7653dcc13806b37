#pragma once

#include <string>
#include <vector>

namespace helmaro {

// Starts the windows, opens the spring files given once the main window is up, and runs the
// event loop; returns the exit status.
int runWindows(int& argc, char** argv, const std::vector<std::string>& springFiles);

} // namespace helmaro
