#pragma once

// A group box drawn as the windows were designed: an etched frame whose top line runs at half
// the caption's height from the group's top, with the caption standing in that line at the
// left. Controls placed from the group's top (the radio buttons at 8 pixels) then lie inside
// the frame and clear of its line, where the application style would draw the caption above a
// frame that starts lower down.

#include <QGroupBox>

namespace helmaro {

class GroupFrame : public QGroupBox
{
    Q_OBJECT

public:
    GroupFrame(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace helmaro
