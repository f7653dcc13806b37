/*
 * Reads a spring from a file or standard input and settles its kind: --kind wins, otherwise the
 * file name's extension decides. In the results of both kind functions an error is a message to
 * print, while an empty kind is a success, meaning no option was given or the name is a folder.
 */
#include "cli/SpringSource.h"

#include "cli/Command.h"
#include "core/sheet/SpringFile.h"

#include <unistd.h>
#include <utility>

namespace helmaro {

Expected<std::string, FileFailure> readSpringSource(const std::string& name)
{
    if (name == kStandardStream) {
        return readStream(STDIN_FILENO, kLargestSpringFile);
    }
    return readRegularFile(name, kLargestSpringFile);
}

std::string unreadableMessage(const std::string& name, const FileFailure& failure)
{
    return cannotOpenMessage(shownSourceName(name), failure, Detail::EveryCause);
}

std::string shownSourceName(const std::string& name)
{
    return name == kStandardStream ? std::string(translate("CommandLine", kStandardInputName)) : name;
}

Expected<std::optional<SpringKind>, std::string> givenKind(const ScannedArguments& arguments)
{
    const std::optional<std::string> named = arguments.value("--kind");
    if (!named) {
        return std::optional<SpringKind>();
    }
    const std::optional<SpringKind> kind = springKindNamed(*named);
    if (!kind) {
        return Unexpected(kindNeededMessage());
    }
    return kind;
}

Expected<std::optional<SpringKind>, std::string> kindOfSource(std::optional<SpringKind> given,
                                                              const std::string& name)
{
    if (given) {
        return given;
    }
    // Standard input has no extension to go by, so the option is required.
    if (name == kStandardStream) {
        return Unexpected(kindNeededMessage());
    }
    const std::optional<SpringKind> kind = springKindOfPath(name);
    // A folder passes without a kind, leaving the read that follows to report it; other names
    // without a known extension are refused here.
    if (!kind && !isDirectory(name)) {
        return Unexpected(notASpringFileMessage(name));
    }
    return kind;
}

} // namespace helmaro
