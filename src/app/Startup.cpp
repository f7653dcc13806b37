/*
 * Runs the windowed mode from start to end; the QApplication must exist before the first widget
 * and outlive the last, so createForms and destroyForms both lie within its lifetime.
 */
#include "Startup.h"

#include "FormBuilder.h"
#include "Forms.h"
#include "Main.h"
#include "Resources.h"

#include <QApplication>

namespace helmaro {

// One non-empty variable is enough, so QT_QPA_PLATFORM=offscreen passes without a display.
bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int runWindows(int& argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Helmaro"));
    QApplication::setFont(interfaceFont());
    initResources();

    createForms();
    frmMain->show();
    const int status = QApplication::exec();
    destroyForms();
    return status;
}

} // namespace helmaro
