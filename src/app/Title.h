#pragma once

// The title window: the splash at start-up (no border, on top, no button) and afterwards the
// about box, with its OK button shown.

#include <QDialog>

class QPushButton;

namespace helmaro {

class TfrmTitle : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmTitle(QWidget* owner);

    QPushButton* okButton() const { return m_btnOk2; }

    void btnOk2Click();

private:
    QPushButton* m_btnOk2 = nullptr;
};

} // namespace helmaro
