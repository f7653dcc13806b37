#pragma once

// What a spring maker needs that a spring file has no line for: the material as it is ordered
// (its JIS symbol with its grade), the coiling direction, the surface treatment and remarks. The
// spring files keep the layout other programs read, so these travel beside them (see
// CompanionFile.h).

#include "core/text/Translation.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace helmaro {

enum class CoilingDirection : unsigned char
{
    NotSpecified, // the maker's usual: right-hand
    Right,
    Left,
};

struct CoilingDirectionInfo
{
    CoilingDirection direction;
    std::string_view name;    // in the companion file
    std::string_view caption; // shown translated: translate("MakerExtras", caption)
};
inline constexpr std::array<CoilingDirectionInfo, 3> kCoilingDirections{{
    {CoilingDirection::NotSpecified, "", QT_TRANSLATE_NOOP("MakerExtras", "指定なし")},
    {CoilingDirection::Right, "right", QT_TRANSLATE_NOOP("MakerExtras", "右巻")},
    {CoilingDirection::Left, "left", QT_TRANSLATE_NOOP("MakerExtras", "左巻")},
}};
const CoilingDirectionInfo& coilingDirectionInfo(CoilingDirection direction);

struct MakerExtras
{
    std::string designation; // "SWP-B", "SUS304-WPB"; empty: the spring file's material name
    CoilingDirection direction = CoilingDirection::NotSpecified;
    std::string surface; // surface treatment, rust prevention
    std::string remarks;
    // Lines of a companion file this program does not know (a later version's), kept as they
    // were written: key, value.
    std::vector<std::pair<std::string, std::string>> others;

    bool empty() const;
    friend bool operator==(const MakerExtras&, const MakerExtras&) = default;
};

// The JIS symbols with grade a listed material is ordered by, the one makers stock most first:
// "SWP" → SWP-B, SWP-A, SWP-V. A name of no family known here proposes itself.
std::vector<std::string_view> designationsFor(std::string_view material);

// The material as a document names it: the designation when given, else the file's material.
std::string orderedMaterial(const MakerExtras& extras, std::string_view material);

} // namespace helmaro
