#pragma once

// The maker's extras of a spring (MakerExtras.h) in a small text file beside its spring file,
// named after it: "ばね.Csp" keeps them in "ばね.Csp.maker". The spring files keep the layout
// other programs read, byte for byte, so nothing is added to them.
//
// The file is UTF-8, one "key=value" a line after its first line "helmaro-maker 1":
//   designation=SWP-B
//   direction=right        (right, left; absent: not specified)
//   surface=防錆油
//   remarks=全数検査\n外観は協議     (a backslash escapes a line break "\n" and itself "\\")
// Keys this program does not know are kept and written back as they were, so that a later
// version's extras survive being saved by this one. Anything else (another first line, a line
// without "=", a key twice, a direction of another name, bytes that are no UTF-8, a file over
// 64 KiB) makes the file damaged: it is not used, and it is never written over without being
// kept aside first (CompanionFile.cpp).

#include "core/sheet/FileAccess.h"
#include "core/sheet/MakerExtras.h"

#include <optional>
#include <string>
#include <string_view>

namespace helmaro {

inline constexpr std::string_view kCompanionSuffix = ".maker";
inline constexpr std::size_t kLargestCompanionFile = 64 * 1024;

std::string companionPathOf(const std::string& springPath);

// The file's bytes for the extras.
std::string companionBytes(const MakerExtras& extras);

// The extras the bytes hold; none when they are damaged, with the line (from 1) that is.
struct CompanionDamage
{
    std::size_t line;
};
Expected<MakerExtras, CompanionDamage> parseCompanion(std::string_view bytes);

enum class CompanionState
{
    Missing, // no companion: the spring has no extras
    Read,
    Damaged,    // read but not understood (see `damagedLine`)
    Unreadable, // there but not readable (see `failure`)
};

struct Companion
{
    CompanionState state = CompanionState::Missing;
    MakerExtras extras;
    std::size_t damagedLine = 0;
    FileFailure failure{FileProblem::Other};
};

Companion readCompanion(const std::string& springPath);

// What the user is told of a companion that is there but not used, naming it by `shownPath`:
// "製作項目のファイル ばね.Csp.maker の 2 行目が読めないため、使いません"; none for one read or missing.
std::optional<std::string> companionProblem(const Companion& companion, std::string_view shownPath);

// Writes the extras beside the spring file, all or nothing (replaceFile): a damaged companion
// is first copied to "….maker.damaged" so that nothing the user wrote is lost; with no extras and
// no companion there, nothing is written. The failure of the file named, or nothing.
struct CompanionFailure
{
    std::string path;
    FileFailure failure;
};
std::optional<CompanionFailure> writeCompanion(const std::string& springPath, const MakerExtras& extras);

} // namespace helmaro
