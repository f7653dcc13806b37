#include "ui/widgets/WindowPlace.h"

#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>

namespace helmaro {

namespace {

constexpr int kGap = 8;

QString settingsKey(const QWidget* window)
{
    return QStringLiteral("windows/") + window->objectName();
}

QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

class PlaceOnFirstShow : public QObject
{
public:
    PlaceOnFirstShow(QWidget* window, std::function<QWidget*()> followed)
        : QObject(window), m_followed(std::move(followed))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !m_placed) {
            m_placed = true;
            place(window);
        } else if (event->type() == QEvent::Hide && m_placed) {
            QSettings().setValue(settingsKey(window), window->geometry());
        }
        return false;
    }

private:
    void place(QWidget* window) const
    {
        QWidget* followed = m_followed ? m_followed() : nullptr;
        if (followed && !followed->isVisible()) {
            followed = nullptr;
        }
        const QScreen* screen = followed ? followed->screen() : window->screen();
        if (!screen) {
            return;
        }
        const QRect area = screen->availableGeometry();
        const QRect remembered = QSettings().value(settingsKey(window)).toRect();
        if (!remembered.isValid() && followed) {
            moveBeside(window, followed);
            return;
        }
        // The frame is not known before the first show: taken to be as wide as the followed one's,
        // so that the title bar stays on the screen too.
        const QMargins frame = followed ? frameMargins(followed) : QMargins();
        QRect chosen = remembered;
        if (!remembered.isValid()) {
            chosen = QRect(QPoint(), window->size().grownBy(frame).boundedTo(area.size()));
            chosen.moveCenter(area.center());
            chosen = chosen.marginsRemoved(frame);
        }
        window->setGeometry(keptInside(chosen.marginsAdded(frame), area).marginsRemoved(frame));
    }

    std::function<QWidget*()> m_followed;
    bool m_placed = false;
};

} // namespace

QRect keptInside(QRect rect, const QRect& area)
{
    rect.setWidth(std::min(rect.width(), area.width()));
    rect.setHeight(std::min(rect.height(), area.height()));
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() - rect.width() + 1));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() - rect.height() + 1));
    return rect;
}

QRect placeBeside(QSize size, const QRect& followed, const QRect& area)
{
    size = size.boundedTo(area.size());
    const int top = std::clamp(followed.top(), area.top(), area.bottom() - size.height() + 1);
    const int left = std::clamp(followed.left(), area.left(), area.right() - size.width() + 1);
    const std::array<QRect, 4> sides{
        QRect(QPoint(followed.right() + 1 + kGap, top), size),             // right
        QRect(QPoint(followed.left() - kGap - size.width(), top), size),   // left
        QRect(QPoint(left, followed.bottom() + 1 + kGap), size),           // below
        QRect(QPoint(left, followed.top() - kGap - size.height()), size)}; // above
    for (const QRect& side : sides) {
        if (area.contains(side)) {
            return side;
        }
    }
    // No side has room: the place inside the screen that covers least of the followed window.
    QRect best;
    long long leastCovered = -1;
    for (const QRect& side : sides) {
        const QRect inside = keptInside(side, area);
        const QRect covered = inside.intersected(followed);
        const long long area2 = static_cast<long long>(covered.width()) * covered.height();
        if (leastCovered < 0 || area2 < leastCovered) {
            leastCovered = area2;
            best = inside;
        }
    }
    return best;
}

namespace {

// Where the followed window's frame stands so that this one fits to its right, when the screen
// is wide enough for both.
std::optional<int> leftForPair(int followedWidth, int width, const QRect& followed, const QRect& area)
{
    const int both = followedWidth + kGap + width;
    if (both > area.width()) {
        return std::nullopt;
    }
    // As little a move as gives the room: the pair ends at the screen's right edge at most.
    return std::clamp(followed.left(), area.left(), area.right() + 1 - both);
}

} // namespace

void moveBeside(QWidget* window, QWidget* followed)
{
    const QScreen* screen = followed->screen();
    if (!screen) {
        return;
    }
    // This window's frame is taken to be as wide as the followed one's.
    const QMargins frame = frameMargins(followed);
    const QRect area = screen->availableGeometry();
    const QSize size = window->size().grownBy(frame).boundedTo(area.size());
    QRect followedFrame = followed->frameGeometry();
    QRect chosen = placeBeside(size, followedFrame, area);
    // Where no side has room but the screen holds both side by side, the followed window moves
    // aside rather than be covered.
    if (chosen.intersects(followedFrame)) {
        if (const std::optional<int> left =
                leftForPair(followedFrame.width(), size.width(), followedFrame, area)) {
            followed->move(followed->pos() + QPoint(*left - followedFrame.left(), 0));
            followedFrame = followed->frameGeometry();
            followedFrame.moveLeft(*left);
            chosen = placeBeside(size, followedFrame, area);
        }
    }
    window->setGeometry(chosen.marginsRemoved(frame)); // the client's rectangle, as geometry() gives it
}

void placeOnFirstShow(QWidget* window, std::function<QWidget*()> followed)
{
    new PlaceOnFirstShow(window, std::move(followed));
}

} // namespace helmaro
