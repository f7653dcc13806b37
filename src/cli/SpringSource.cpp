#include "cli/SpringSource.h"

#include "core/sheet/SpringFile.h"

#include <unistd.h>

namespace helmaro {

std::optional<SpringKind> springKindNamed(std::string_view name)
{
    if (name == "tension") {
        return SpringKind::Tension;
    }
    if (name == "compression") {
        return SpringKind::Compression;
    }
    return std::nullopt;
}

std::string_view springKindName(SpringKind kind)
{
    return kind == SpringKind::Tension ? "tension" : "compression";
}

Expected<std::string, FileFailure> readSpringSource(const std::string& name)
{
    if (name == kStandardStream) {
        return readStream(STDIN_FILENO, kLargestSpringFile);
    }
    return readRegularFile(name, kLargestSpringFile);
}

std::string_view failureCode(FileProblem problem)
{
    switch (problem) {
    case FileProblem::Missing:
        return "missing";
    case FileProblem::Directory:
        return "directory";
    case FileProblem::NotRegular:
        return "not-regular";
    case FileProblem::Denied:
        return "denied";
    case FileProblem::TooLarge:
        return "too-large";
    case FileProblem::LinkLoop:
        return "link-loop";
    case FileProblem::NameTooLong:
        return "name-too-long";
    case FileProblem::NoSpace:
    case FileProblem::ReadOnly:
    case FileProblem::ReadOnlyFileSystem:
    case FileProblem::Other:
        break;
    }
    return "unreadable";
}

std::string unreadableMessage(const std::string& name, const FileFailure& failure)
{
    return cannotOpenMessage(name == kStandardStream ? std::string(kStandardInputName) : name, failure,
                             Detail::EveryCause);
}

} // namespace helmaro
