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

    // After the splash: the window stays as the about box, closed by "OK".
    void offerOk();
    QPushButton* okButton() const { return m_okButton; } // for the tests

private:
    QPushButton* m_okButton = nullptr;
};

} // namespace helmaro
