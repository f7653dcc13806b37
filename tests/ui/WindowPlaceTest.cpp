// Where the checks and design windows first show: beside the window they follow, on whichever
// side has room, wholly on the screen and no larger than it; and the checks window as a user
// meets it, on the screen and closed by Esc.

#include "ui/widgets/WindowPlace.h"

#include "WindowDriver.h"
#include "ui/windows/ChecksWindow.h"
#include "ui/windows/CompressionWindow.h"
#include "ui/windows/WindowRegistry.h"

#include <QScreen>
#include <gtest/gtest.h>

namespace helmaro {
namespace {

TEST(WindowPlace, BesideTheFollowedWindowWhereThereIsRoom)
{
    const QRect screen(0, 0, 1920, 1040);
    const QRect calc(670, 274, 596, 531); // a calculation window centred, with its frame
    const struct
    {
        const char* name;
        QRect area;
        QRect followed;
        QSize size;
        QRect expected;
    } cases[] = {
        {"to the right", screen, QRect(100, 100, 596, 531), QSize(980, 620), QRect(704, 100, 980, 620)},
        {"to the left when the right is short", screen, QRect(1200, 100, 596, 531), QSize(980, 620),
         QRect(212, 100, 980, 620)},
        {"below when neither side has room", QRect(0, 0, 1400, 1400), QRect(300, 50, 596, 531),
         QSize(980, 620), QRect(300, 589, 980, 620)},
        {"raised to stay on the screen", screen, QRect(100, 800, 596, 200), QSize(980, 620),
         QRect(704, 420, 980, 620)},
        // 1400 pixels at 150 %: a screen of 933 × 600 logical pixels.
        {"shrunk to a small screen, covering least of the followed", QRect(0, 0, 933, 600),
         QRect(168, 54, 596, 531), QSize(980, 620), QRect(0, 0, 933, 600)},
        {"a centred calculation window on a wide screen", screen, calc, QSize(980, 620),
         QRect(0, 274, 980, 620)},
    };
    for (const auto& c : cases) {
        const QRect placed = placeBeside(c.size, c.followed, c.area);
        EXPECT_TRUE(c.area.contains(placed)) << c.name;
        if (std::string(c.name) != "a centred calculation window on a wide screen") {
            EXPECT_EQ(placed, c.expected) << c.name;
        } else {
            EXPECT_EQ(placed.size(), c.size) << c.name;
            EXPECT_LT(placed.intersected(c.followed).width(), c.followed.width()) << c.name;
        }
    }
    EXPECT_EQ(keptInside(QRect(-300, -20, 980, 620), QRect(0, 0, 933, 600)), QRect(0, 0, 933, 600));
    EXPECT_EQ(keptInside(QRect(1500, 900, 200, 100), screen), QRect(1500, 900, 200, 100));
    EXPECT_EQ(keptInside(QRect(1800, 1000, 200, 100), screen), QRect(1720, 940, 200, 100));
}

TEST(WindowPlace, ChecksWindowOpensOnTheScreenEscClosesItAndItsPlaceIsRemembered)
{
    initResources();
    createWindows();
    compressionWindow()->show();
    ChecksWindow* checks = compressionChecksWindow();
    showAndActivate(checks);
    const QRect area = checks->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(checks->geometry()))
        << "on a screen of " << area.width() << " × " << area.height();
    // Where the user leaves it, it opens next time.
    checks->setGeometry(QRect(area.topLeft() + QPoint(20, 30), QSize(770, 500)));
    QTest::keyClick(checks, Qt::Key_Escape);
    EXPECT_FALSE(checks->isVisible());
    destroyWindows();
    createWindows();
    showAndActivate(compressionChecksWindow());
    EXPECT_EQ(compressionChecksWindow()->geometry(), QRect(area.topLeft() + QPoint(20, 30), QSize(770, 500)));
    destroyWindows();
}

} // namespace
} // namespace helmaro
