#include "cli/SpringSource.h"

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

namespace {

// The stable code of each problem a read can meet; any other is "unreadable".
constexpr std::pair<FileProblem, std::string_view> kFailureCodes[] = {
    {FileProblem::Missing, "missing"},           {FileProblem::Directory, "directory"},
    {FileProblem::NotRegular, "not-regular"},    {FileProblem::Denied, "denied"},
    {FileProblem::TooLarge, "too-large"},        {FileProblem::LinkLoop, "link-loop"},
    {FileProblem::NameTooLong, "name-too-long"},
};

} // namespace

std::string_view failureCode(FileProblem problem)
{
    for (const auto& [listed, code] : kFailureCodes) {
        if (listed == problem) {
            return code;
        }
    }
    return "unreadable";
}

std::string unreadableMessage(const std::string& name, const FileFailure& failure)
{
    return cannotOpenMessage(name == kStandardStream ? std::string(kStandardInputName) : name, failure,
                             Detail::EveryCause);
}

} // namespace helmaro
