/*
 * Builds a frameless, always-on-top dialog from layered children: a self-painted white panel, and
 * on it a sunken frame, the picture and the labels. Siblings created later lie above earlier ones,
 * so the order of creation decides what covers what. The OK button starts hidden and is revealed
 * from outside through okButton().
 */
#include "Title.h"

#include "FormBuilder.h"
#include "Resources.h"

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
        // drawRect with a one-pixel pen reaches one pixel past the given width and height, so the
        // rectangle is shrunk by one: at 427 pixels wide the right line falls on column 426, the
        // last visible one.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        constexpr int kBevel = 7;
        const QColor light(255, 255, 255);
        const QColor dark(128, 128, 128);
        for (int i = 1; i <= kBevel; ++i) {
            // Ring i runs from column i to column 425 - i at this width: 1 to 424 for the first
            // ring, 7 to 418 for the last. The dark lines are drawn after the light ones and so
            // take the two corners they share.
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

// The font size is in pixels because the layout is too, which keeps the text in place at other
// screen resolutions. An opaque label fills its rectangle with the white Window colour and so
// covers the picture behind it. adjustSize comes last, since the room needed depends on the font
// just set.
QLabel* serifLabel(QWidget* parent, const char* name, int x, int y, const QString& text, int pixels,
                   bool bold, bool opaque)
{
    QLabel* label = addLabel(parent, x, y, text, name);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Window, Qt::white);
    label->setPalette(colours);
    label->setAutoFillBackground(opaque);
    label->adjustSize();
    return label;
}

} // namespace

TfrmTitle::TfrmTitle(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmTitle"));
    setClientSize(this, 427, 273);
    centreOnFirstShow(this);

    auto* panel = new TitlePanel(this);
    panel->setGeometry(rect());
    auto* bevel = new QFrame(panel);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(16, 16, 393, 241);
    auto* image = new QLabel(panel);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(136, 24, 265, 177);
    image->setScaledContents(true);
    image->setPixmap(QPixmap(QString::fromLatin1(pictures::kSplash)));

    // The labels lie over the picture; the two transparent ones let it show round the letters.
    serifLabel(panel, "Label1", 24, 120, QStringLiteral("Vantrel"), 21, true, false);
    serifLabel(panel, "Label2", 24, 144, QStringLiteral("Helmaro"), 64, true, false);
    serifLabel(panel, "Label4", 24, 216, QStringLiteral("TECHNICAL DESIGN"), 21, true, true);
    serifLabel(panel, "Label3", 256, 232, QStringLiteral("Version 2.01"), 16, false, true);

    m_btnOk2 = new QPushButton(QStringLiteral("OK"), panel);
    m_btnOk2->setObjectName(QStringLiteral("btnOk2"));
    m_btnOk2->setGeometry(24, 24, 89, 25);
    // Showing a window also shows its children except those hidden explicitly, so this call is
    // what keeps the button off the splash.
    m_btnOk2->hide();
    connect(m_btnOk2, &QPushButton::clicked, this, &TfrmTitle::btnOk2Click);
}

// Closing also ends the exec call in K1Click.
void TfrmTitle::btnOk2Click()
{
    close();
}

} // namespace helmaro
