#pragma once

// A label that shows an embedded picture at its own size, decoding it only when it is first
// painted: a window then costs nothing for its picture until it is on screen, and the splash's
// picture is not decoded before the main window has been shown.

#include <QLabel>

namespace helmaro {

class PictureLabel : public QLabel
{
    Q_OBJECT

public:
    PictureLabel(QWidget* parent, const char* picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const char* m_picture;
    bool m_loaded = false;
};

} // namespace helmaro
