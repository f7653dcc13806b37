/*
 * Loads the picture at the first paint; the constructor keeps just the pointer, so the path string
 * must live until then.
 */
#include "ui/widgets/PictureLabel.h"

namespace helmaro {

PictureLabel::PictureLabel(QWidget* parent, const char* picture) : QLabel(parent), m_picture(picture) {}

void PictureLabel::paintEvent(QPaintEvent* event)
{
    if (!m_loaded) {
        // Set whether or not the load succeeds, so a picture that fails isn't tried again at each
        // paint.
        m_loaded = true;
        setPixmap(QPixmap(QString::fromLatin1(m_picture)));
    }
    QLabel::paintEvent(event);
}

} // namespace helmaro
