#pragma once

namespace helmaro {

// `helmaro print FILE.Tsp|FILE.Csp -o OUT.pdf`: the drawing of a spring file as a PDF, with no
// display (Qt's offscreen platform). Takes the program's own arguments.
int runPrintCommand(int argc, char** argv);

} // namespace helmaro
