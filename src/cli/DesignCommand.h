#pragma once

// `helmaro design tension|compression`: the springs of stock wire that meet stated loads in a
// given space, as a table or one JSON record a spring.

#include "cli/Command.h"

namespace helmaro {

// Every option but --json takes a value; which kind each belongs to is the command's business.
inline constexpr OptionSpec kDesignOptions[] = {
    {"--json"},
    {"--P1", {}, true},
    {"--x1", {}, true},
    {"--od-max", {}, true},
    {"--id-min", {}, true},
    {"--material", {}, true},
    {"--G", {}, true},
    {"--tol", {}, true},
    {"--P2", {}, true},
    {"--x2", {}, true},
    {"--hooks", {}, true},
    {"--U1", {}, true},
    {"--U2", {}, true},
    {"--nt", {}, true},
    {"--x0", {}, true},
    {"--sort", {}, true},
    {"--d", {}, true},
    {"--D2", {}, true},
    {"--D2-step", {}, true},
    {"--Na-step", {}, true},
    {"--Na-max", {}, true},
    {"--x0-max", {}, true},
    {"--solid-margin", {}, true},
    {"--xs", {}, true},
    {"--Ps", {}, true},
    {"--end-form", {}, true},
    {"--coiling", {}, true},
    {"--loading", {}, true},
};

int runDesign(const ScannedArguments& arguments, const CommandContext& context);

} // namespace helmaro
