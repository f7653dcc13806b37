/*
 * Finds a spring's kind from the end of a path or from its command-line name by searching
 * kSpringKinds in order.
 */
#include "core/sheet/SpringKind.h"

#include <algorithm>
#include <cctype>

namespace helmaro {

// springKindInfo indexes the table by the enum's value; in another order it would return the wrong
// kind's entry.
static_assert(kSpringKinds[0].kind == SpringKind::Tension && kSpringKinds[1].kind == SpringKind::Compression,
              "the table is in the enum's order");

std::optional<SpringKind> springKindOfPath(std::string_view path)
{
    for (const SpringKindInfo& info : kSpringKinds) {
        const std::string_view extension = info.extension;
        // The length is checked first, so the iterator below cannot land before the start of a
        // short path.
        if (path.size() >= extension.size() &&
            std::equal(extension.begin(), extension.end(),
                       path.end() - static_cast<std::ptrdiff_t>(extension.size()), [](char a, char b) {
                           // std::tolower is undefined for negative values other than EOF, which
                           // non-ASCII bytes are where char is signed.
                           return std::tolower(static_cast<unsigned char>(a)) ==
                                  std::tolower(static_cast<unsigned char>(b));
                       })) {
            return info.kind;
        }
    }
    return std::nullopt;
}

std::optional<SpringKind> springKindNamed(std::string_view name)
{
    for (const SpringKindInfo& info : kSpringKinds) {
        // Unlike the extension, the name must match in case: "Tension" gives nullopt.
        if (info.name == name) {
            return info.kind;
        }
    }
    return std::nullopt;
}

} // namespace helmaro
