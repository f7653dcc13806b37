#include "ui/widgets/FileChooser.h"

namespace helmaro {

FileFilter fileFilterOf(SpringKind kind)
{
    const SpringKindInfo& info = springKindInfo(kind);
    const QString pattern =
        QLatin1Char('*') + QString::fromUtf8(info.extension.data(), info.extension.size());
    return {QString::fromUtf8(info.caption.data(), info.caption.size()),
            {pattern, pattern.toLower(), pattern.toUpper()}};
}

} // namespace helmaro
