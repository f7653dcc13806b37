#pragma once

namespace helmaro {

// Starts the windows and runs the event loop; returns the exit status.
int runWindows(int& argc, char** argv);

// Whether a display is there for the windows (or a platform was named for Qt).
bool displayAvailable();

} // namespace helmaro
