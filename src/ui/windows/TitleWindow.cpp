/*
 * Builds a frameless window that stays on top: a self-painted white panel carries a sunken frame,
 * a picture and serif labels, stacked in the order they are made. One object serves two uses. It
 * starts with its button hidden, and offerOk() later reveals the button that closes it.
 */
#include "ui/windows/TitleWindow.h"

#include "core/Version.h"
#include "ui/widgets/Faces.h"
#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/PictureLabel.h"
#include "ui/widgets/Resources.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace helmaro {

namespace {

// The white panel filling the window: a single border line and, inside it, a raised bevel
// seven pixels wide.
class TitlePanel : public QWidget
{
public:
    explicit TitlePanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Panel1")); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
        // height, so both are cut by one to keep the right and bottom edges inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        constexpr int kBevel = 7;
        const QColor light(255, 255, 255);
        const QColor dark(128, 128, 128);
        // Each pass draws one ring, a pixel further in than the last. The dark lines come after
        // the light ones and so take the corners they share, at the bottom left and top right.
        for (int i = 1; i <= kBevel; ++i) {
            const QRect r = rect().adjusted(i, i, -i - 1, -i - 1);
            painter.setPen(light);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(dark);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        }
    }
};

QLabel* serifLabel(QWidget* parent, const char* name, int x, int y, const QString& text, int pixels,
                   bool bold, bool opaque)
{
    QLabel* label = addLabel(parent, x, y, text, name);
    QFont font = serifFace();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Window, Qt::white);
    label->setPalette(colours);
    label->setAutoFillBackground(opaque);
    // The label was made before it had this font, so its size is fitted again here; without that,
    // the large letters could be cut off.
    label->adjustSize();
    return label;
}

} // namespace

TitleWindow::TitleWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmTitle"));
    setClientSize(this, 427, 273);
    centreOnFirstShow(this);

    auto* panel = new TitlePanel(this);
    // The panel takes the window's size once, at this moment, so setClientSize() has to come
    // first.
    panel->setGeometry(rect());
    auto* bevel = new QFrame(panel);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(16, 16, 393, 241);
    auto* image = new PictureLabel(panel, pictures::kSplashShown);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(136, 24, 265, 177);

    // The labels lie over the picture; the two transparent ones let it show round the letters.
    serifLabel(panel, "Label1", 24, 120, QStringLiteral("Vantrel"), 21, true, false);
    serifLabel(panel, "Label2", 24, 144, QStringLiteral("Helmaro"), 64, true, false);
    serifLabel(panel, "Label4", 24, 216, QStringLiteral("TECHNICAL DESIGN"), 21, true, true);
    serifLabel(panel, "Label3", 256, 232, QStringLiteral("Version ") + toQString(kShownVersion), 16, false,
               true);

    m_okButton = new QPushButton(QStringLiteral("OK"), panel);
    m_okButton->setObjectName(QStringLiteral("btnOk2"));
    m_okButton->setGeometry(24, 24, 89, 25);
    // An explicit hide keeps the button from appearing together with the window's other children
    // when the window is shown.
    m_okButton->hide();
    connect(m_okButton, &QPushButton::clicked, this, &QWidget::close);
}

void TitleWindow::offerOk()
{
    m_okButton->show();
}

} // namespace helmaro
