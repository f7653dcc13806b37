#include "ui/widgets/Faces.h"

#include <QStringList>

namespace helmaro {

namespace {

QFont faceOf(const QStringList& families)
{
    QFont font(families.front());
    font.setFamilies(families);
    return font;
}

} // namespace

QFont gothicFace()
{
#ifdef Q_OS_WIN
    // IPA's face last, for a desktop (or Wine) that has it and none of Windows' own.
    return faceOf({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Yu Gothic UI"),
                   QStringLiteral("Meiryo"), QStringLiteral("IPAPGothic")});
#else
    return faceOf({QStringLiteral("IPAPGothic")});
#endif
}

QFont serifFace()
{
#ifdef Q_OS_WIN
    return faceOf({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
#else
    return faceOf({QStringLiteral("Liberation Serif")});
#endif
}

} // namespace helmaro
