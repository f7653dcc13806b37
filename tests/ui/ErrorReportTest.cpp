// The general error report: a critical message box titled "Helmaro" holding the error text
// and a full stop, reached from any handler body that throws.

#include "ui/widgets/ErrorReport.h"

#include "core/calc/RealOverflow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

TEST(ErrorReport, ShowsACriticalBoxTitledHelmaro)
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The box is modal: read it and close it from inside its own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    ErrorReport::show(QStringLiteral("ﾌｧｲﾙ /tmp/x.Tsp は開けません"));
    EXPECT_EQ(title, QStringLiteral("Helmaro"));
    EXPECT_EQ(text, QStringLiteral("ﾌｧｲﾙ /tmp/x.Tsp は開けません."));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(ErrorReport, AGuardedBodyThatOverflowsIsReportedAndEnds)
{
    QStringList reports;
    ErrorReport::setReporter([&](const QString& text) { reports << text; });
    bool afterThrow = false;
    ErrorReport::runGuarded([&] {
        throw RealOverflow();
        afterThrow = true;
    });
    bool ranToEnd = false;
    ErrorReport::runGuarded([&] { ranToEnd = true; });
    ErrorReport::setReporter({});

    EXPECT_EQ(reports, QStringList{QStringLiteral("浮動小数点数のｵｰﾊﾞｰﾌﾛｰ.")});
    EXPECT_FALSE(afterThrow);
    EXPECT_TRUE(ranToEnd);
}

} // namespace
} // namespace helmaro
