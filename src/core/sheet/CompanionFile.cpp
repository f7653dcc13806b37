/*
 * Stores the maker's extras of a spring in a text file beside the spring file, and reads them
 * back. companionBytes and parseCompanion are the two directions of the format and must change
 * together. readCompanion adds the file access and sorts the outcome into a state, which
 * companionProblem turns into a message. writeCompanion reads the present file first, because that
 * state decides whether nothing is written, or a copy is put aside before the replacement.
 */
#include "core/sheet/CompanionFile.h"

#include "core/text/Translation.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <set>

namespace helmaro {

namespace {

constexpr std::string_view kFirstLine = "helmaro-maker 1";
// The most of a damaged companion that is kept aside before it is replaced.
constexpr std::size_t kLargestKeptCompanion = 16 * 1024 * 1024;
// Counts every kept name, the one without a number included.
constexpr int kMostKeptCompanions = 99;

// Decodes each code point and encodes it again; the bytes are valid only if the result equals what
// was consumed. An overlong form of "/" fails, for example, because "/" encodes as the single byte
// 2F. The loop ends only if firstCodePoint consumes at least one byte each time.
bool isUtf8(std::string_view text)
{
    while (!text.empty()) {
        const Utf8CodePoint point = firstCodePoint(text);
        if (utf8Of(point.value) != text.substr(0, point.length)) {
            return false;
        }
        text.remove_prefix(point.length);
    }
    return true;
}

// A raw line break would split the entry into two lines, and a lone backslash would be misread by
// unescaped. Carriage returns are dropped, so a CR LF in a value comes back as LF.
std::string escaped(std::string_view value)
{
    std::string out;
    for (const char c : value) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

// Takes each backslash together with the character after it, so two backslashes followed by "n"
// give a backslash and an "n", not a line break. A backslash at the end, or before any other
// character, makes the whole value invalid.
std::optional<std::string> unescaped(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        if (++i == value.size()) {
            return std::nullopt;
        }
        if (value[i] == 'n') {
            out += '\n';
        } else if (value[i] == '\\') {
            out += '\\';
        } else {
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

std::string companionPathOf(const std::string& springPath)
{
    return springPath + std::string(kCompanionSuffix);
}

std::string companionBytes(const MakerExtras& extras)
{
    std::string bytes = std::string(kFirstLine) + '\n';
    // Empty values get no line, and a missing key leaves the default when read back.
    const auto line = [&](std::string_view key, std::string_view value) {
        if (!value.empty()) {
            bytes += std::string(key) + '=' + escaped(value) + '\n';
        }
    };
    line("designation", extras.designation);
    line("direction", coilingDirectionInfo(extras.direction).name);
    line("surface", extras.surface);
    line("remarks", extras.remarks);
    // These values were kept in their escaped form by parseCompanion, so they are written without
    // escaping; doing it again would double their backslashes at every save. They come after the
    // known keys, in the order they were read.
    for (const auto& [key, value] : extras.others) {
        bytes += key + '=' + value + '\n';
    }
    return bytes;
}

Expected<MakerExtras, CompanionDamage> parseCompanion(std::string_view bytes)
{
    if (bytes.size() > kLargestCompanionFile || !isUtf8(bytes)) {
        return Unexpected(CompanionDamage{1});
    }
    MakerExtras extras;
    std::set<std::string, std::less<>> seen;
    std::size_t number = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // The last line may lack a line break. end is then npos, and npos + 1 would wrap to 0,
        // remove nothing and loop forever.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // Blank lines count as well, so the number matches what a text editor shows.
        ++number;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (number == 1) {
            if (line != kFirstLine) {
                return Unexpected(CompanionDamage{number});
            }
            continue;
        }
        if (line.empty()) {
            continue;
        }
        const std::size_t equals = line.find('=');
        // The key is recorded by the last condition, reached only when there is a non-empty key to
        // record. The first "=" divides the line, so "remarks=a=b" has the value "a=b".
        if (equals == std::string_view::npos || equals == 0 ||
            !seen.insert(std::string(line.substr(0, equals))).second) {
            return Unexpected(CompanionDamage{number});
        }
        const std::string_view key = line.substr(0, equals);
        // Unknown keys must have a well-formed value too, although their raw text is what is kept.
        const std::optional<std::string> value = unescaped(line.substr(equals + 1));
        if (!value) {
            return Unexpected(CompanionDamage{number});
        }
        if (key == "designation") {
            extras.designation = *value;
        } else if (key == "surface") {
            extras.surface = *value;
        } else if (key == "remarks") {
            extras.remarks = *value;
        } else if (key == "direction") {
            const auto named =
                std::find_if(kCoilingDirections.begin(), kCoilingDirections.end(),
                             [&](const CoilingDirectionInfo& info) { return info.name == *value; });
            // An empty value would match a direction whose name is empty; "not specified" is
            // expressed by leaving the line out.
            if (named == kCoilingDirections.end() || value->empty()) {
                return Unexpected(CompanionDamage{number});
            }
            extras.direction = named->direction;
        } else {
            extras.others.emplace_back(std::string(key), std::string(line.substr(equals + 1)));
        }
    }
    // A file of no bytes never enters the loop and so lacks its first line. One holding just that
    // line is valid and gives default extras.
    if (number == 0) {
        return Unexpected(CompanionDamage{1});
    }
    return extras;
}

Companion readCompanion(const std::string& springPath)
{
    Companion companion;
    const auto bytes = readRegularFile(companionPathOf(springPath), kLargestCompanionFile);
    if (!bytes) {
        // A missing file keeps the default state and is no failure. One that is too large counts
        // as damaged rather than unreadable, which makes writeCompanion keep a copy of it before
        // replacing it.
        if (bytes.error().problem != FileProblem::Missing) {
            companion.state = bytes.error().problem == FileProblem::TooLarge ? CompanionState::Damaged
                                                                             : CompanionState::Unreadable;
            companion.failure = bytes.error();
            companion.damagedLine = 1;
        }
        return companion;
    }
    const auto extras = parseCompanion(bytes.value());
    if (!extras) {
        companion.state = CompanionState::Damaged;
        companion.damagedLine = extras.error().line;
        return companion;
    }
    companion.state = CompanionState::Read;
    companion.extras = extras.value();
    return companion;
}

std::optional<std::string> companionProblem(const Companion& companion, std::string_view shownPath)
{
    switch (companion.state) {
    case CompanionState::Missing:
    case CompanionState::Read:
        return std::nullopt;
    case CompanionState::Damaged:
        return filledIn(
            translate("CompanionFile", "製作項目のファイル %1 の %2 行目が読めないため、使いません"),
            {shownPath, std::to_string(companion.damagedLine)});
    case CompanionState::Unreadable:
        break;
    }
    return filledIn(translate("CompanionFile", "製作項目のファイル %1 を開けないため、使いません%2"),
                    {shownPath, bracketedCause(companion.failure.problem)});
}

std::optional<CompanionFailure> writeCompanion(const std::string& springPath, const MakerExtras& extras)
{
    const std::string path = companionPathOf(springPath);
    const Companion present = readCompanion(springPath);
    // Applies only when there is no file: an existing companion is rewritten even when the extras
    // are now empty.
    if (present.state == CompanionState::Missing && extras.empty()) {
        return std::nullopt;
    }
    if (present.state == CompanionState::Damaged) {
        // What could not be read is kept beside, whole, before the extras replace it.
        const auto old = readRegularFile(path, kLargestKeptCompanion);
        if (!old) {
            return CompanionFailure{path, old.error()};
        }
        // Under a name of its own: one kept before is not written over.
        std::string kept = path + ".damaged";
        // Only existence matters, hence the limit of 0 bytes. Any failure other than Missing means
        // that something has the name.
        const auto taken = [](const std::string& name) {
            const auto there = readRegularFile(name, 0);
            return there.has_value() || there.error().problem != FileProblem::Missing;
        };
        // Tries ".damaged", then ".damaged-2" up to ".damaged-99", and gives up when all are
        // taken, leaving the companion untouched.
        for (int n = 2; taken(kept); ++n) {
            if (n > kMostKeptCompanions) {
                return CompanionFailure{kept, FileFailure{FileProblem::Other}};
            }
            kept = path + ".damaged-" + std::to_string(n);
        }
        // The copy must succeed before the companion is replaced below; on failure the damaged
        // file stays where it is.
        if (const std::optional<FileFailure> failure = replaceFile(kept, old.value())) {
            return CompanionFailure{kept, *failure};
        }
    }
    if (const std::optional<FileFailure> failure = replaceFile(path, companionBytes(extras))) {
        return CompanionFailure{path, *failure};
    }
    return std::nullopt;
}

} // namespace helmaro
