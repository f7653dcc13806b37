/*
 * Turns an error into a sentence and passes it to the installed function, or to a modal critical
 * box over the active window.
 */
#include "ui/widgets/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

namespace helmaro {

namespace {

// Built on first use and shared by show and setReporter; it starts empty, which selects the
// message box.
ErrorReport::Reporter& currentReporter()
{
    static ErrorReport::Reporter reporter;
    return reporter;
}

} // namespace

void ErrorReport::show(const QString& text)
{
    const QString shown = text + QLatin1Char('.');
    if (currentReporter()) {
        currentReporter()(shown);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Helmaro"), shown);
}

void ErrorReport::setReporter(Reporter reporter)
{
    currentReporter() = std::move(reporter);
}

void ErrorReport::reportException(const std::exception& error)
{
    show(QString::fromUtf8(error.what()));
}

} // namespace helmaro
