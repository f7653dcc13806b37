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
