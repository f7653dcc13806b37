#pragma once

// The one option scanner of the commands. Each command lists its options; the scanner splits
// the arguments into options with their values and operands (files, "-" for standard input,
// the design's spring kind), the same way for every command:
//
// - "-h" and "--help" ask for the usage, wherever they stand;
// - a value follows its option ("-o out.pdf") or is joined to it ("--kind=tension");
// - a value that is missing, or that is itself one of the command's options ("--P1 --x1 60"),
//   is a usage error naming the option;
// - "-" and every word without a leading dash are operands, and so is everything after "--".

#include "core/text/Expected.h"
#include "core/text/Translation.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace helmaro {

struct OptionSpec
{
    std::string_view name;           // "--json"
    std::string_view shortName = {}; // "-q", where it has one
    bool takesValue = false;
    std::string_view whenMissing =
        {}; // the usage error for a missing value (translated where said); else that the value is missing
};

struct ScannedOption
{
    const OptionSpec* spec;
    std::string value; // empty for an option without a value
};

struct ScannedArguments
{
    bool help = false; // the rest is not scanned
    std::vector<ScannedOption> options;
    std::vector<std::string> operands;

    // The last value given to the option (a later one wins), if it was given.
    std::optional<std::string> value(std::string_view name) const;
    bool has(std::string_view name) const;
};

// Nothing but the scanned arguments, or the usage error's message.
Expected<ScannedArguments, std::string> scanArguments(std::span<const std::string> args,
                                                      std::span<const OptionSpec> specs);

} // namespace helmaro
