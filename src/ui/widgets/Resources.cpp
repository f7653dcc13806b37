/*
 * Registers the embedded resources and builds the application icon from them; initResources() has
 * to run before the icon's files can be found.
 */
#include "ui/widgets/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initHelmaroResources()
{
    Q_INIT_RESOURCE(helmaro);
}

void helmaro::initResources()
{
    initHelmaroResources();
}

QIcon helmaro::applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        // arg() fills both places of %1: 16 gives "16x16".
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/org.helmaro.Helmaro.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}
