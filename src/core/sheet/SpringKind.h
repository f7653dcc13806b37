#pragma once

// The two kinds of spring, and everything that names them, in one table: the data file's
// extension, the name the command line and the JSON records use, and the caption the windows
// and reports show.

#include "core/text/Translation.h"

#include <array>
#include <optional>
#include <string_view>

namespace helmaro {

enum class SpringKind
{
    Tension,
    Compression,
};

struct SpringKindInfo
{
    SpringKind kind;
    std::string_view extension; // of its data files, as the file dialogs propose it
    std::string_view name;      // on the command line (--kind, design) and in JSON records
    std::string_view caption;   // in the windows and the text reports, translated where shown
};

inline constexpr std::array<SpringKindInfo, 2> kSpringKinds{{
    {SpringKind::Tension, ".Tsp", "tension", QT_TRANSLATE_NOOP("SpringKind", "引張りばね")},
    {SpringKind::Compression, ".Csp", "compression", QT_TRANSLATE_NOOP("SpringKind", "圧縮ばね")},
}};

constexpr const SpringKindInfo& springKindInfo(SpringKind kind)
{
    return kSpringKinds[static_cast<std::size_t>(kind)];
}

// Which kinds of spring a parameter or setting serves.
enum class KindsServed
{
    Both,
    Tension,
    Compression,
};

constexpr bool serves(KindsServed kinds, SpringKind kind)
{
    return kinds == KindsServed::Both || (kinds == KindsServed::Tension) == (kind == SpringKind::Tension);
}

// By the file name's extension in any letter case; nullopt for any other name.
std::optional<SpringKind> springKindOfPath(std::string_view path);

// By its command-line name, "tension" or "compression".
std::optional<SpringKind> springKindNamed(std::string_view name);

} // namespace helmaro
