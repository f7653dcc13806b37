/*
 * Builds a dialog filter from a kind's caption and extension, with three spellings of the pattern
 * because file names may be matched by case.
 */
#include "ui/widgets/FileChooser.h"

namespace helmaro {

FileFilter fileFilterOf(SpringKind kind)
{
    const SpringKindInfo& info = springKindInfo(kind);
    const QString pattern =
        QLatin1Char('*') + QString::fromUtf8(info.extension.data(), info.extension.size());
    const std::string_view caption = translate("SpringKind", info.caption);
    return {QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
            {pattern, pattern.toLower(), pattern.toUpper()}};
}

} // namespace helmaro
