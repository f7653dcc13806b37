/*
 * Walks a command's arguments once from left to right and sorts each word into an option, an
 * option's value or an operand, going by the command's own list of specs. A usage error or a
 * request for help ends the walk at once. Scanned options point into the caller's spec list
 * instead of copying it, so that list must outlive the result. Repeated options are all kept in
 * the order given; which one counts is settled when a value is asked for.
 */
#include "cli/OptionScanner.h"

#include "cli/Command.h"

#include <algorithm>

namespace helmaro {

namespace {

const OptionSpec* specNamed(std::span<const OptionSpec> specs, std::string_view name)
{
    const auto found = std::find_if(specs.begin(), specs.end(), [&](const OptionSpec& spec) {
        // Without the test for an empty short name, the empty word in `-o ""` would match an
        // option that has no short name, and be taken for an option instead of the value.
        return spec.name == name || (!spec.shortName.empty() && spec.shortName == name);
    });
    return found == specs.end() ? nullptr : &*found;
}

} // namespace

std::optional<std::string> ScannedArguments::value(std::string_view name) const
{
    std::optional<std::string> last;
    for (const ScannedOption& option : options) {
        // Compared with the spec's full name whichever form was typed, so asking by a short name
        // finds nothing.
        if (option.spec->name == name) {
            last = option.value;
        }
    }
    return last;
}

bool ScannedArguments::has(std::string_view name) const
{
    return std::any_of(options.begin(), options.end(),
                       [&](const ScannedOption& option) { return option.spec->name == name; });
}

Expected<ScannedArguments, std::string> scanArguments(std::span<const std::string> args,
                                                      std::span<const OptionSpec> specs)
{
    ScannedArguments scanned;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg == "-" || arg.empty() || arg.front() != '-') {
            scanned.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            scanned.help = true;
            return scanned;
        }
        const std::size_t equals = arg.find('=');
        // "--kind=tension" gives "--kind"; with no "=", find returns npos and substr keeps the
        // whole word. Only the first "=" splits, so a value may hold more of them.
        const std::string_view name = std::string_view(arg).substr(0, equals);
        const OptionSpec* spec = specNamed(specs, name);
        if (!spec || (!spec->takesValue && equals != std::string::npos)) {
            return Unexpected(unknownOptionMessage(arg));
        }
        std::string value;
        if (spec->takesValue) {
            if (equals != std::string::npos) {
                // Joined values are taken as they stand, even empty. A separate word is refused
                // only if its part before "=" names one of the specs: "--P1 -5" takes "-5", while
                // "--P1 --x1 60" is a missing value.
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size() &&
                       !specNamed(specs, std::string_view(args[i + 1]).substr(0, args[i + 1].find('=')))) {
                value = args[++i];
            } else {
                return Unexpected(
                    spec->whenMissing.empty()
                        ? filledIn(translate("CommandLine", "%1 の値がありません"), {spec->name})
                        : std::string(translate("CommandLine", spec->whenMissing)));
            }
        }
        scanned.options.push_back({spec, std::move(value)});
    }
    return scanned;
}

} // namespace helmaro
