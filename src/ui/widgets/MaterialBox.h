#pragma once

// The material combo box of both calculation windows: the material list with free typing.
// `changed` comes only from the user (picking an item or typing); text that the program
// writes runs nothing. Typing clears the selected position, so a typed name selects nothing
// even when it spells a material, and neither Enter nor leaving the box turns it into a
// selection or a new item. The wheel changes the material only while the box has the focus.
// Its margins are narrow enough that every name of the list shows whole in its 81 pixels.

#include <QComboBox>

namespace helmaro {

class MaterialBox : public QComboBox
{
    Q_OBJECT

public:
    explicit MaterialBox(QWidget* parent);

    // The position of the picked item, -1 when none is selected.
    int selectedPosition() const { return m_selected; }

    // The program's write of the text; runs nothing.
    void setMaterialText(const QString& text);

signals:
    void changed();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_selected = -1;
};

} // namespace helmaro
