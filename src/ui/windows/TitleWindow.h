#pragma once

// The title window: the splash at start-up (no border, on top, no button) and afterwards the
// about box, with its OK button shown.

#include <QDialog>

class QPushButton;

namespace helmaro {

class TitleWindow : public QDialog
{
    Q_OBJECT

public:
    explicit TitleWindow(QWidget* owner);

    QPushButton* okButton() const { return m_okButton; }

private:
    QPushButton* m_okButton = nullptr;
};

} // namespace helmaro
